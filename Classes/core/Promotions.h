#pragma once

/// An offer to play a locked location a number of times within a time window.
struct PromoInfo {
    bool active = false;
    double start = 0;
    double end = 0;
    int count = 0;  ///< Plays left.
};

extern PromoInfo volcanoPromo;
extern PromoInfo underwaterPromo;

// Store keys of the two promotions and of the sale's start.
inline constexpr const char* kVolcano = "volcano";
inline constexpr const char* kUnderWater = "underwater";
inline constexpr const char* kCurrentSalesStarted = "saleStarted";

/// Fills both promotions from the store; one whose window does not hold the present is cleared.
void loadPromos();

extern double saleStarted;    ///< When the current or next sale begins.
extern double kSaleDuration;  ///< Its length in seconds.
extern int currentSale;       ///< Its kind, 0 to 4.

/// Forgets all that a run knows of the sale; only its start is stored.
void resetSale();

/// The seconds left of a running sale, or minus the seconds until a pending one. When there is neither, schedules
/// the next sale and gives 0.
double updateSaleTimer();

/// Starts the long sale that greets a new player.
void startWelcomeSale();
