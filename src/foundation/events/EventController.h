#pragma once

#include <array>
#include <span>
#include <typeinfo>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "foundation/events/Messages.h"
#include "foundation/names/NameKey.h"

namespace Tavrolin::Scripts::HelpfulScripts::EventSystem {

namespace detail {

/// The type as which a value travels: any text as `std::string`, a pointer to an object as its `Ref`.
template <class T>
struct Carried {
    using Type = T;
};
template <class T>
requires std::is_convertible_v<T, std::string_view>
struct Carried<T> {
    using Type = std::string;
};
template <std::derived_from<engine::Object> T>
struct Carried<T*> {
    using Type = engine::Ref<T>;
};

template <class T>
using CarriedAs = typename Carried<std::decay_t<T>>::Type;

}  // namespace detail

/// The game-wide message bus. The first listener of a message fixes its parameter types; a listener or a raise with
/// other types is refused with an error line. A listener whose receiver is gone drops out by itself.
///
///     EventController::AddListener(DefaultEventMessage::OnPlayerLose, this, &GameManager::OnPlayerLose);
///     EventController::AddListener<bool>(DefaultEventMessage::OnPlayerLose, {this, [this](bool) { Stop(); }});
///     EventController::Invoke(DefaultEventMessage::OnPlayerLose, false);
class EventController {
public:
    template <class Receiver, class Class, class... Parameters>
    static void AddListener(const Utils::NameKey& message, Receiver* receiver, void (Class::*method)(Parameters...)) {
        Add(message.Text, Erase(engine::Callback<detail::CarriedAs<Parameters>...>(receiver, method)),
            typeid(*receiver));
    }
    template <class... Parameters>
    static void AddListener(const Utils::NameKey& message, engine::Callback<Parameters...> handler) {
        Add(message.Text, Erase(std::move(handler)), typeid(handler));
    }

    template <class Receiver, class Class, class... Parameters>
    static void RemoveListener(const Utils::NameKey& message, Receiver* receiver,
                               void (Class::*method)(Parameters...)) {
        RemoveListener(message, engine::Callback<detail::CarriedAs<Parameters>...>(receiver, method));
    }
    template <class... Parameters>
    static void RemoveListener(const Utils::NameKey& message, engine::Callback<Parameters...> handler) {
        Remove(message.Text, Erase(std::move(handler)));
    }

    /// Runs the listeners of this moment, in order. One that throws stops the rest, and the exception reaches the
    /// caller, except a failed cast, which is logged as a mismatch.
    template <class... Values>
    static void Invoke(const Utils::NameKey& message, const Values&... values) {
        InvokeAs<detail::CarriedAs<const Values>...>(message.Text, detail::CarriedAs<const Values>(values)...);
    }

    static void RemoveAll();

private:
    using Signature = std::span<const std::type_info* const>;

    /// A callback of any parameter list.
    struct Handler {
        Signature Parameters;
        engine::Owner Receiver;
        std::shared_ptr<const void> Callback;
        bool (*IsSame)(const void* callback, const void* other);
        void (*Call)(const void* callback, const void* const* arguments);

        bool operator==(const Handler& other) const;
    };
    struct Table;

    template <class... Parameters>
    static constexpr std::array<const std::type_info*, sizeof...(Parameters)> SignatureOf{&typeid(Parameters)...};

    template <class... Parameters>
    static Handler Erase(engine::Callback<Parameters...> callback) {
        using Typed = engine::Callback<Parameters...>;
        const auto isSame = [](const void* a, const void* b) {
            return *static_cast<const Typed*>(a) == *static_cast<const Typed*>(b);
        };
        const auto call = [](const void* typed, const void* const* arguments) {
            [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                static_cast<const Typed*>(typed)->CallUnguarded(
                    *static_cast<const std::decay_t<Parameters>*>(arguments[Index])...);
            }
            (std::index_sequence_for<Parameters...>());
        };
        return {SignatureOf<Parameters...>, callback.GetOwner(), std::make_shared<const Typed>(callback), isSame, call};
    }

    template <class... Parameters>
    static void InvokeAs(const std::string& message, const Parameters&... values) {
        const std::array<const void*, sizeof...(Parameters)> arguments{&values...};
        Raise(message, SignatureOf<Parameters...>, arguments.data());
    }

    static void Add(const std::string& message, Handler handler, const std::type_info& receiver);
    static void Remove(const std::string& message, const Handler& handler);
    static void Raise(const std::string& message, Signature parameters, const void* const* arguments);
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::EventSystem
