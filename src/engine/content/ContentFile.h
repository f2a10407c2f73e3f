#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/content/Node.h"
#include "engine/core/Log.h"
#include "engine/core/OutOfMemory.h"
#include "engine/core/Ref.h"
#include "engine/scene/LoadBudget.h"

namespace engine {

/// One loaded file. It owns the assets that it defines.
struct ContentFile : Lifeline {
    std::string Path;  ///< with the extension
    Ref<Object> Root;  ///< the asset, the template, or the holder of a scene's objects
    std::map<std::string, std::vector<std::string>, std::less<>> Parameters;  ///< of a template: the fields of each
    /// That a template or scene makes, each copy of a template counted whole: taken from what all loaded files may
    /// hold, and given back as the file closes.
    Share Objects{LoadBudget::TemplateObjects};

    /// A wired call of the file, or of a template that it copies, whose fixed argument picks one of what its target
    /// holds. A file that copies this one may change what the target holds, and checks the call again against that.
    struct PickingCall {
        Ref<Object> Target;
        std::function<std::string(const Object& target)> Fault;  ///< empty while the pick is sound
        std::string Where;                                       ///< the call's line
    };
    std::vector<PickingCall> PickingCalls;

    bool Loading = true;
    bool Faulty = false;
    bool Kept = false;
    int Holds = 0;

    /// Runs one step of reading. A fault in it is logged and marks the file, and the next step still gets its turn.
    template <class Step>
    void Attempt(Step&& step) {
        try {
            step();
        } catch (const ContentError& error) {
            Fail(error.what());
        } catch (const std::exception& error) {
            EndIfOutOfMemory(Path);
            // A fault that already names its line in this file keeps it; any other belongs to the file as a whole.
            const std::string_view what = error.what();
            Fail(what.starts_with(Path + ":") ? std::string(what) : fmt::format("{}:1: {}", Path, what));
        }
    }

    void Fail(std::string text) {
        Log::Write(LogLevel::Error, std::move(text));
        Faulty = true;
    }
};

}  // namespace engine
