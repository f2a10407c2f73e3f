#pragma once

#include <functional>

#include "bake/recipe/Formula.h"
#include "bake/sound/Sound.h"

namespace bake {

/// The names that a sound's formulas see: seconds since the note began, its frequency and its duration.
inline const Value::Keys NoteInputs{"t", "f", "d"};

/// Turns one sample into another, and remembers what came before.
using Effect = std::function<float(float sample, const Formula::Inputs& note)>;

/// A filter, an echo or a distortion, at rest.
Effect ReadEffect(const Value& source, float rate);

/// The answer of a hall to `dry`, without `dry` itself; it differs a little for each `side`.
Samples Reverberation(const Samples& dry, float rate, size_t side, bool loops);

}  // namespace bake
