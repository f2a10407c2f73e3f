#pragma once

// What nearly every component and data asset needs, in one include.

#include "engine/content/Asset.h"
#include "engine/content/Type.h"
#include "engine/content/WiredEvent.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
