#pragma once

#include <limits>

#include "engine/Core.h"

namespace Morvane::Scripts::Manager {

/// The player's money. The state belongs to the run; the component, which every scene that pays or charges must hold,
/// loads it.
class BalanceManager : public engine::Component {
public:
    using BalanceChanged = engine::CallbackList<>;

    static constexpr const char* BALANCE_SAVE_KEY = "Balance_Money";
    /// The price of what cannot be bought.
    static constexpr int Priceless = std::numeric_limits<int>::max();
    /// The most money the balance holds: short of the price of what cannot be bought, which it must never afford.
    static constexpr int MostBalance = Priceless - 1;

    static int CurrentBalance();
    /// Neither saves nor notifies.
    static void SetCurrentBalance(int amount);
    static BalanceChanged& OnBalanceChange();

    /// Saves at once. A negative amount spends. Returns what was added: a sum past the most the balance holds stops
    /// there, and what it could not take is logged.
    static int AddToBalance(int amount);
    static bool CanAfford(int price) { return price != Priceless && CurrentBalance() >= price; }

    /// Notifies, but does not save.
    void SetBalance(int amount);
    void Load();
    void Save();

    static void Describe(engine::Type<BalanceManager>& type);

protected:
    void Created() override { Load(); }
    void Disabled() override { OnBalanceChange().Clear(); }
    void Destroyed() override { OnBalanceChange().Clear(); }
};

/// A sum as money: cut toward zero, and held within the limits of an int.
int SaturatedAmount(double amount);
/// The same, rounded with halves to even.
int RoundedAmount(double amount);

}  // namespace Morvane::Scripts::Manager
