/*
 * Keeps two timed promotions and one recurring sale as global state. updateSaleTimer compares the
 * stored start with the clock and, once a sale has run out, draws the pause before the next one
 * and its kind. resetSale has to come before the first timer call of a run: until then the length
 * is 0, and a stored sale that has begun counts as over.
 */
#include "core/Promotions.h"

#include "core/QSUserDefaults.h"
#include "core/Random.h"
#include "engine/app/Clock.h"

PromoInfo volcanoPromo;
PromoInfo underwaterPromo;
double saleStarted;
double kSaleDuration;
int currentSale;

namespace {

constexpr double kUsualSaleSeconds = 600;
constexpr double kWelcomeSaleSeconds = 1200;
constexpr int kShortestPauseSeconds = 600;
constexpr int kPauseRangeSeconds = 900;

double now() {
    return static_cast<double>(engine::clock().seconds());
}

PromoInfo loadPromo(const char* key) {
    const engine::Value stored = QSUserDefaults::standardUserDefaults().objectForKey(key);
    const PromoInfo promo{true, stored["start"].asDouble(), stored["end"].asDouble(), stored["count"].asInt()};
    return stored.isMap() && promo.start <= now() && now() <= promo.end ? promo : PromoInfo{};
}

void setSale(double start, double seconds, int kind) {
    saleStarted = start;
    kSaleDuration = seconds;
    currentSale = kind;
    QSUserDefaults::standardUserDefaults().setDouble(start, kCurrentSalesStarted);
}

int drawSaleKind() {
    // About 34% of draws give 3 or 4, evenly; the rest give 0, 1 or 2 in the ratio 1 : 2 : 1,
    // since randomRounded halves the ends.
    if (randomUnit() > 0.66) return randomUnit() > 0.5 ? 3 : 4;
    return randomRounded(2);
}

}  // namespace

void loadPromos() {
    volcanoPromo = loadPromo(kVolcano);
    underwaterPromo = loadPromo(kUnderWater);
}

void resetSale() {
    saleStarted = 0;
    kSaleDuration = kUsualSaleSeconds;
    currentSale = 0;
}

double updateSaleTimer() {
    saleStarted = QSUserDefaults::standardUserDefaults().doubleForKey(kCurrentSalesStarted);
    if (saleStarted == 0 || saleStarted + kSaleDuration <= now()) {
        // The pause is 600 to 1500 seconds long.
        const double start = now() + randomRounded(kPauseRangeSeconds) + kShortestPauseSeconds;
        setSale(start, kUsualSaleSeconds, drawSaleKind());
        return 0;
    }
    // With a start at 1000 and a length of 600, a clock at 900 gives -100 and one at 1100 gives
    // 500.
    const double sinceStart = now() - saleStarted;
    return sinceStart <= 0 ? sinceStart : kSaleDuration - sinceStart;
}

void startWelcomeSale() {
    setSale(now(), kWelcomeSaleSeconds, 0);
}
