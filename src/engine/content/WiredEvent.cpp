/*
 * Turns the calls written in content into a list of bound operations and runs that list when the
 * event is invoked. Reading goes from text to a class and operation name, then to a target object,
 * then to one overload, chosen by the fixed arguments in the content or by the kinds that the
 * event passes. A finished list is immutable and held by shared pointer, so reading and copying
 * build a new one and swap it in. Arguments that pick something the target holds are handed to the
 * reader, to be checked later through PickFault.
 */
#include "engine/content/WiredEvent.h"

#include <fmt/core.h>

#include <algorithm>
#include <exception>

#include "engine/core/OutOfMemory.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

using Overloads = std::vector<const OperationInfo*>;

/// "Class.Operation" or "Class.Operation(int, float)".
struct CallName {
    std::string Class;
    std::string Operation;
    // Unset when the content writes no parentheses, which leaves all overloads open; "()" is set
    // and asks for the one without parameters.
    std::optional<std::string> Signature;

    // Spaces go first, so that the signature can be compared as text, and the signature is cut off
    // before the last dot is sought. "A.B.Play(int, float)" gives the class "A.B", the operation
    // "Play" and the signature "(int,float)".
    explicit CallName(const Node& node) {
        std::string text = node.AsText();
        std::erase(text, ' ');
        if (const std::size_t open = text.find('('); open != std::string::npos) {
            Signature = text.substr(open);
            text.erase(open);
        }
        const std::size_t dot = text.rfind('.');
        if (dot == std::string::npos) node.Fail(fmt::format("expected Class.Operation, not '{}'", text));
        Class = text.substr(0, dot);
        Operation = text.substr(dot + 1);
    }
};

// Must write what CallName leaves after stripping spaces: short type names and bare commas, as in
// "(int,float)", or "()" without parameters. A reference shows as the class it points at.
std::string SignatureOf(const OperationInfo& operation) {
    std::string text;
    for (const ValueKind* kind : operation.Parameters)
        text += (text.empty() ? "" : ",") + TypeInfo::NameOf(*kind->Type);
    return "(" + text + ")";
}

// Ranges of different length are never equal, so the number of parameters has to agree too. The
// first match wins, and empty `kinds` finds an operation without parameters.
const OperationInfo* FindTaking(const Overloads& overloads, std::span<const ValueKind* const> kinds) {
    const auto found = std::ranges::find_if(overloads, [kinds](const OperationInfo* operation) {
        return std::ranges::equal(operation->Parameters, kinds, [](const ValueKind* wanted, const ValueKind* given) {
            return wanted->Accepts(*given);
        });
    });
    return found == overloads.end() ? nullptr : *found;
}

/// What an argument may be: that of the field that the operation sets, where it sets one with a declared range, and
/// otherwise what a field of its kind may be without one.
std::optional<ValueRange> RangeOf(const OperationInfo& operation, const TypeInfo& target, const ValueKind& kind) {
    // ReadFixed calls FindOutside only where there is a range, so giving none here protects the
    // kinds that lack that function.
    if (!kind.FindOutside) return std::nullopt;
    // Only a lone argument is tied to the field of the same name: `Speed(float)` takes the range
    // of a field `Speed`, while `Speed(float, float)` gets the default range for both.
    const FieldInfo* field = operation.Parameters.size() == 1 ? target.FindField(operation.Name) : nullptr;
    if (field && field->Range) return field->Range;
    return kind.IsFractional ? std::optional(ranges::Default) : std::nullopt;
}

/// Reads the values for the first overload that takes them, and gives that overload. They are held to the ranges of
/// what they set, as the same numbers written in a field would be.
const OperationInfo* ReadFixed(const Overloads& overloads, const Node& node, Reader& reader, const TypeInfo& target,
                               std::vector<std::any>& values) {
    const std::vector<Node>& items = node.AsList();
    std::exception_ptr mismatch;
    for (const OperationInfo* operation : overloads) {
        const auto kinds = operation->Parameters;
        // An overload with another number of parameters, or with a type that content cannot write,
        // is passed over without a fault. If that goes for all of them the result is null, and the
        // caller words the fault.
        if (kinds.size() != items.size() || !std::ranges::all_of(kinds, &ValueKind::Read)) continue;
        try {
            // Drops what a failed attempt left behind, so that the values match the parameters of
            // the overload returned.
            values.clear();
            for (std::size_t index = 0; index < items.size(); ++index) {
                values.push_back(kinds[index]->Read(items[index], reader));
                const std::optional<ValueRange> range = RangeOf(*operation, target, *kinds[index]);
                const std::optional<double> outside =
                    range ? kinds[index]->FindOutside(values.back(), *range) : std::nullopt;
                if (outside)
                    items[index].Fail(fmt::format("{}, argument {}: {}", operation->Name, index + 1,
                                                  DescribeOutside(*outside, *range)));
            }
            return operation;
        } catch (const ContentError&) {
            // A ContentError only rules out this overload: with one taking an int and one a
            // string, text that fails as an int is tried as a string. The last such fault is
            // raised if no overload succeeds, and other exceptions leave at once.
            mismatch = std::current_exception();
        }
    }
    if (mismatch) std::rethrow_exception(mismatch);
    return nullptr;
}

/// How a fault writes what was picked: a name in quotes, an id as it is.
std::string Shown(const std::string& name) {
    return fmt::format("'{}'", name);
}
std::string Shown(int id) {
    return fmt::format("{}", id);
}

/// Words the faults of one pick: each names the operation, the argument and what it picked, and ends with what holds
/// what it picks from.
struct PickWording {
    const OperationInfo& Operation;
    std::string Holder;

    // Picks must be set. Arguments are stored from 0 and shown from 1, as in "Play, argument 1: 5
    // is not within 0 to 2, the 3 tweens (Player on 'Door')".
    std::string Fault(const auto& picked, std::string_view why) const {
        return fmt::format("{}, argument {}: {} {} ({})", Operation.Name, Operation.Picks->Argument + 1, Shown(picked),
                           why, Holder);
    }
    /// `verb` says how the argument picks: "names" or "picks".
    std::string NoneThere(const auto& picked, std::string_view verb) const {
        return Fault(picked, fmt::format("{} one of the {}, and there are none", verb, Operation.Picks->Noun));
    }
};

/// Why `picked` is none of `held`, or empty where it is one of them or what the target holds is not known.
template <class Value>
std::string FaultAmong(const PickWording& wording, std::string_view verb, const Value& picked,
                       const std::optional<std::vector<Value>>& held) {
    // Unset and empty differ: an unset list lets the pick pass, while an empty one makes any pick
    // a fault.
    if (!held || std::ranges::find(*held, picked) != held->end()) return "";
    if (held->empty()) return wording.NoneThere(picked, verb);
    std::string listed;
    for (const Value& value : *held) listed += (listed.empty() ? "" : ", ") + Shown(value);
    return wording.Fault(picked, fmt::format("is none of the {}, which are {}", wording.Operation.Picks->Noun, listed));
}

/// Why `picked` is none of what the operation picks from on `target`, or empty.
std::string PickFault(const OperationInfo& operation, const Object& target, const std::any& argument) {
    // Names is tried first, then Ids, so Count has to be set when neither of them is.
    const OperationInfo::Index& index = *operation.Picks;
    const auto* component = dynamic_cast<const Component*>(&target);
    const PickWording wording{operation,
                              fmt::format("{}{}", target.GetType().Name(),
                                          component ? fmt::format(" on '{}'", component->ObjectName()) : "")};
    if (index.Names)
        return FaultAmong(wording, "names", std::any_cast<const std::string&>(argument), index.Names(target));
    const int picked = std::any_cast<int>(argument);
    if (index.Ids) return FaultAmong(wording, "picks", picked, index.Ids(target));
    const std::optional<std::size_t> count = index.Count(target);
    // The sign is tested before the cast, since a negative int would turn into a huge unsigned
    // number.
    if (!count || (picked >= 0 && std::size_t(picked) < *count)) return "";
    // Zero has to be dealt with first, because `*count - 1` below would wrap around. With a count
    // of 3, a pick of 3 is "not within 0 to 2".
    if (*count == 0) return wording.NoneThere(picked, "picks");
    return wording.Fault(picked, fmt::format("is not within 0 to {}, the {} {}", *count - 1, *count, index.Noun));
}

}  // namespace

void WiredCalls::Read(const Node& node, Reader& reader, std::span<const ValueKind* const> passed) {
    // TakeAppending stands first in the test, so it is called even when there are no calls yet.
    std::vector<Call> calls = reader.TakeAppending() && _calls ? *_calls : std::vector<Call>();
    // A node that is neither a list nor null is a single call, viewed as a list of one without
    // copying it.
    for (const Node& item : node.IsList() || node.IsNull() ? std::span(node.AsList()) : std::span(&node, 1)) {
        calls.push_back(ReadCall(item, reader, passed));
    }
    // The old list is replaced only after every item has been read, so a fault in one leaves the
    // earlier calls as they were.
    _calls = std::make_shared<const std::vector<Call>>(std::move(calls));
}

WiredCalls::Call WiredCalls::ReadCall(const Node& node, Reader& reader, std::span<const ValueKind* const> passed) {
    if (node.IsMap()) node.ExpectKeys({"call", "target", "args"});
    // Lets both notations share the code below: a plain "Class.Operation" is no map, so no key is
    // found and the node itself is the name.
    const auto find = [&node](std::string_view key) { return node.IsMap() ? node.Find(key) : nullptr; };
    const CallName name(find("call") ? *find("call") : node);

    Call call;
    call.Target = &reader.ResolveCallTarget(node, find("target"), name.Class);
    // The operations come from the class of the target object itself, not from the class named in
    // the content.
    const Overloads declared = call.Target->GetType().FindOperations(name.Operation);
    if (declared.empty()) node.Fail(fmt::format("{} has no operation '{}'", name.Class, name.Operation));
    // `declared` stays whole for the fault at the end, which offers every overload even when a
    // signature has ruled them all out.
    Overloads overloads = declared;
    if (name.Signature) {
        std::erase_if(overloads,
                      [&](const OperationInfo* overload) { return SignatureOf(*overload) != name.Signature; });
    }

    if (const Node* arguments = find("args")) {
        call.Operation = ReadFixed(overloads, *arguments, reader, call.Target->GetType(), call.Fixed);
        // What the target holds is known only once the file is whole: a list read later, or overridden, counts.
        if (call.Operation && call.Operation->Picks) {
            const OperationInfo::Index& index = *call.Operation->Picks;
            // The check captures the operation and a copy of the value, not `call`, which is a
            // local of this method.
            reader.CheckPick(
                call.Target,
                [operation = call.Operation, picked = call.Fixed[index.Argument]](const Object& target) {
                    return PickFault(*operation, target, picked);
                },
                arguments->AsList()[index.Argument]);
        }
    } else {
        // An overload that takes what the event passes goes before one without parameters: for an
        // event passing an int, `Play(int)` wins over `Play()`. TakesPassed tells Invoke which
        // arguments to hand on.
        call.Operation = FindTaking(overloads, passed);
        call.TakesPassed = call.Operation != nullptr;
        if (!call.Operation) call.Operation = FindTaking(overloads, {});
    }
    if (call.Operation) return call;

    std::string offered;
    for (const OperationInfo* operation : declared) offered += " " + SignatureOf(*operation);
    node.Fail(fmt::format("{}.{} does not take these arguments, but{}", name.Class, name.Operation, offered));
}

void WiredCalls::CopyFrom(const WiredCalls& original, const Remap& remap) {
    _calls.reset();
    if (original.Count() == 0) return;
    std::vector<Call> calls = *original._calls;
    for (Call& call : calls) {
        call.Target = remap(call.Target.Get());
        for (std::size_t index = 0; index < call.Fixed.size(); ++index) {
            // A fixed value may be a reference, which needs remapping as the target does. Copy is
            // there for each, since ReadFixed takes only parameters with Read, and a kind has both
            // or neither.
            call.Fixed[index] = call.Operation->Parameters[index]->Copy(call.Fixed[index], remap);
        }
    }
    _calls = std::make_shared<const std::vector<Call>>(std::move(calls));
}

bool WiredCalls::Calls(const Object& target, std::string_view operation) const {
    // Compares the object's identity and the operation's name, so overloads are not told apart.
    return _calls && std::ranges::any_of(*_calls, [&](const Call& call) {
               return call.Target.Get() == &target && call.Operation->Name == operation;
           });
}

void WiredCalls::Invoke(std::span<const std::any> passed) const {
    // Keeps the list alive through the loop: an operation may read or copy into this very event,
    // which replaces `_calls`, and the loop then finishes over the old list.
    const auto calls = _calls;
    if (!calls) return;
    for (const Call& call : *calls) {
        if (!call.Target) continue;
        // Each call has its own try, so one that throws is logged and the calls after it still
        // run.
        try {
            call.Operation->Invoke(*call.Target, call.TakesPassed ? passed : std::span(call.Fixed));
        } catch (...) {
            // Comes before the logging, which builds strings and so needs memory itself.
            EndIfOutOfMemory(call.Operation->Name);
            Log::CurrentException(fmt::format("{}.{}", call.Operation->DeclaringType->Name(), call.Operation->Name));
        }
    }
}

}  // namespace engine
