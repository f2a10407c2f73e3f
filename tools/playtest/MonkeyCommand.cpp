/*
 * Registers a command that plays the game with random input for a given time. Play alternates
 * between stretches of random acts and a trip back to the menu, and throws if the balance turns
 * negative or the menu stays out of reach. Input goes through the shared InputFeed and takes
 * effect as the Run steps its frames. The monkey's choices come from one seeded generator, so
 * adding or reordering draws changes what a given seed does.
 */
#include <fmt/format.h>

#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sight.h"
#include "game/economy/BalanceManager.h"
#include "playtest/Script.h"

namespace playtest {
namespace {

using namespace engine;

/// A menu that the monkey must always be able to get back to, and the buttons that lead there.
struct Home {
    const char* Scene;  ///< null: any scene that shows the widget
    const char* Widget;
    // Tried in this order: the first reachable one is tapped.
    std::vector<const char*> WaysOut;
};

/// The game's own menu, or, for a monkey let loose in the demo, the demo's menu that Escape brings up in every scene.
const Home GameMenu{"Menu", "Settings", {"Close", "GiveUp", "TakeReward", "Garage", "Pause"}};
const Home DemoMenu{nullptr, "OnFoot", {"Close", "Retry"}};

/// Uses every device at random, and now and then makes sure that the menu can still be reached.
class Monkey {
public:
    // The home is chosen once, from the scene that is active when the script line runs, not when
    // it is parsed.
    Monkey(Run& run, std::uint64_t seed)
        : _run(run),
          _random(seed),
          _feed(Service<Input>().Feed()),
          _home(IsDemo(Scenes::ActiveName()) ? DemoMenu : GameMenu) {}

    void Play(double seconds) {
        constexpr double SecondsBetweenTripsHome = 90;
        // The clock is checked between acts, so an act or a trip home can run past the end. With
        // quick trips, 200 seconds give three stretches, the last cut short, each followed by a
        // trip. Zero seconds do nothing.
        for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
            const double stop = std::min(end, Time::RealNow() + SecondsBetweenTripsHome);
            while (Time::RealNow() < stop) {
                Act();
                _run.Wait(_random.Range(0.0f, 0.4f));
                if (Morvane::Scripts::Manager::BalanceManager::CurrentBalance() < 0)
                    throw std::runtime_error("the balance is negative");
            }
            GoHome();
        }
    }

private:
    static constexpr int Fingers = 3;
    // Index 3, so that a tap does not lift a finger that Act has left down at 0, 1 or 2.
    static constexpr int TapFinger = Fingers;

    static bool IsDemo(std::string_view scene) { return scene.starts_with("Demo") || scene == "Range"; }

    void Act() {
        // Each bound is cumulative, so a share is the gap to the bound before: 33 to 63 gives
        // random keys about 30 in 100. The tests must stay in rising order. Keys and fingers stay
        // down between acts until another act or GoHome releases them.
        const int roll = _random.Range(0, 100);
        if (roll < 18) return TapAnyControl();
        if (roll < 33) return _feed.SetKey(Key::Up, true);
        if (roll < 63) return _feed.SetKey(AnyKey(), Chance(0.4f));
        if (roll < 73) return _feed.SetFinger(_random.Range(0, Fingers), AnyPlace());
        if (roll < 85) return _feed.LiftFinger(_random.Range(0, Fingers));
        if (roll < 94) return UsePad();
        if (roll < 96) return _feed.SetTilt(_random.OnUnitSphere());
        if (roll < 98) return Service<Screen>().SetSize(_random.Range(320, 2600), _random.Range(240, 1500));
        // What is left of the roll takes the focus away for up to a second, with all input
        // released first.
        _feed.ReleaseAll();
        Engine::SetFocused(false);
        _run.Wait(_random.Range(0.0f, 1.0f));
        Engine::SetFocused(true);
    }

    bool Chance(float share) { return _random.Value() < share; }
    Vector2 AnyPlace() { return Scale(Vector2{_random.Value(), _random.Value()}, Service<Screen>().Size()); }

    Key AnyKey() {
        static constexpr std::array Common{Key::Up,     Key::Down, Key::Left, Key::Right, Key::Space, Key::Return,
                                           Key::Escape, Key::R,    Key::C,    Key::F,     Key::F2};
        return Chance(0.8f) ? Common[_random.Index(Common.size())] : static_cast<Key>(_random.Range(1, KeyCount));
    }

    // The first call only connects a pad. With one connected, a call unplugs it in 10% of cases,
    // and moves an axis or sets a button in 45% each.
    void UsePad() {
        if (!_pad) {
            _pad = _feed.ConnectPad("Monkey");
        } else if (Chance(0.1f)) {
            UnplugPad();
        } else if (Chance(0.5f)) {
            _feed.SetPadAxis(*_pad, static_cast<PadAxis>(_random.Range(0, PadAxisCount)), _random.Range(-1.0f, 1.0f));
        } else {
            _feed.SetPadButton(*_pad, static_cast<PadButton>(_random.Range(0, PadButtonCount)), Chance(0.5f));
        }
    }

    void UnplugPad() {
        // The exchange empties _pad before the call, so the next UsePad connects a new pad.
        // Without a pad this does nothing, so GoHome can call it regardless.
        if (_pad) _feed.DisconnectPad(*std::exchange(_pad, std::nullopt));
    }

    void Tap(Vector2 place) {
        _feed.SetFinger(TapFinger, place);
        // One frame must see the finger down and another see it lifted; without this step both
        // changes would fall between the same two frames.
        _run.Step();
        _feed.LiftFinger(TapFinger);
        _run.Step();
    }

    void TapAnyControl() {
        const auto& controls = Selectable::All();
        if (!controls.empty()) Tap(controls[_random.Index(controls.size())]->GetRect().ScreenBounds().Center());
    }

    /// As a player would: by any button that leads out, and otherwise by the escape key.
    void GoHome() {
        constexpr int Tries = 60;
        // Undoes what Act may have left behind, a pad, held input or an odd window size, before
        // the way out is judged.
        UnplugPad();
        _feed.ReleaseAll();
        Service<Screen>().SetSize(1280, 720);
        for (int tries = 0; tries < Tries; ++tries) {
            // Gives the last tap or key press a second to take effect before looking again.
            _run.Wait(1);
            if (IsHome()) return;
            if (!TapAWayOut()) PressEscape();
        }
        throw std::runtime_error(fmt::format("no way back to the menu from {}, which shows: {}", Scenes::ActiveName(),
                                             fmt::join(Sight::Texts(), " | ")));
    }

    bool IsHome() const {
        if (_home.Scene && Scenes::ActiveName() != _home.Scene) return false;
        return Sight::FindByName(_home.Widget).State == Reach::Reachable;
    }

    bool TapAWayOut() {
        for (const char* name : _home.WaysOut) {
            const SightedWidget widget = Sight::FindByName(name);
            if (widget.State != Reach::Reachable) continue;
            Tap(widget.Centre);
            return true;
        }
        return false;
    }

    void PressEscape() {
        _feed.SetKey(Key::Escape, true);
        // The key must be down for one frame. The release is seen in the next one, which the wait
        // in GoHome runs.
        _run.Step();
        _feed.SetKey(Key::Escape, false);
    }

    Run& _run;
    Random _random;
    InputFeed& _feed;
    std::optional<int> _pad;
    const Home& _home;
};

/// `monkey SECONDS SEED`
const Command MonkeyCommand("monkey", [](ScriptLine& line) -> Action {
    const double seconds = line.TakeSeconds();
    // The remainder keeps the value within 32 bits, where the cast is defined. The sign and
    // fraction are dropped: -7 and 7.5 both give seed 7.
    const auto seed = static_cast<std::uint32_t>(std::fmod(std::abs(line.TakeNumber()), 1e9));
    return [=](Run& run) { Monkey(run, seed).Play(seconds); };
});

}  // namespace
}  // namespace playtest
