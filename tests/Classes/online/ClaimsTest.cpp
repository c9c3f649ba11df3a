/*
 * Checks that gifts and bank coins reported by the server are paid once and within limits. A
 * request is noted before it is sent and settled with its answer; what is noted but unsettled
 * stays owed. These notes live in the store while the credits and the bank live in globals, so the
 * fixture clears both before and after each test.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/Answer.h"
#include "core/GameData.h"
#include "core/Globals.h"
#include "engine/store/Store.h"
#include "online/Claims.h"

using testing::IsEmpty;

namespace {

class Claims : public testing::Test {
protected:
    static constexpr int kBank = 1500;
    static constexpr double kCredits = 10'000;

    Claims() {
        resetGlobals();
        engine::store().close();
        _cData->LizardBank = kBank;
        _cData->z_value = kCredits;
    }
    ~Claims() override {
        resetGlobals();
        engine::store().close();
    }

    /// The lines that the game logs while `work` runs.
    static int loggedLines(const std::function<void()>& work) {
        // Counts line feeds on standard error, so a report that is expected once must be logged as
        // a single line.
        testing::internal::CaptureStderr();
        work();
        const std::string log = testing::internal::GetCapturedStderr();
        return static_cast<int>(std::ranges::count(log, '\n'));
    }

    // Notes the check and settles it at once, as when no answer is lost.
    static std::optional<int> checkBank(const std::string& body) {
        claims::noteBankCheck("bob");
        return claims::settleBankCheck("bob", Answer(body));
    }

    static inline const Gift kGift{
        .id = 7, .senderId = "ann", .senderName = "Ann", .type = GiftType::Coins, .amount = 5000};
};

TEST_F(Claims, TheGameNamesItselfOnceAndADamagedNameIsMadeAnew) {
    const std::string made = claims::claimer();
    EXPECT_THAT(made, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(claims::claimer(), made);
    // The last of these has the right length but ends in a capital F, so only lower-case digits
    // count as a whole name.
    for (const char* damaged : {"", "0", "not a name", "0123456789abcdef0123456789abcdeF"}) {
        engine::store().setString("claimer", damaged);
        EXPECT_THAT(claims::claimer(), testing::MatchesRegex("[0-9a-f]{32}")) << damaged;
        EXPECT_NE(claims::claimer(), made) << damaged;
    }
}

TEST_F(Claims, AGiftBeyondTheLimitsIsNeitherListedNorPaid) {
    // The largest gift allowed is 540000, which the second gift of the listing carries; 540001 is
    // already dropped, with one logged line.
    for (const char* amount : {"0", "-1", "540001", "2147483647", "-2147483648"}) {
        const std::string listing =
            fmt::format(R"({{"flag":2,"id1":1,"sender1":"a","name1":"A","gift1":2,"gift_amount1":{})"
                        R"(,"id2":2,"sender2":"a","name2":"A","gift2":2,"gift_amount2":540000}})",
                        amount);
        std::vector<Gift> gifts;
        EXPECT_EQ(loggedLines([&] { gifts = readGifts(Answer(listing)); }), 1) << amount;
        ASSERT_EQ(gifts.size(), 1u) << amount;
        EXPECT_EQ(gifts.front().id, 2);
    }

    // A claim's answer may not make the gift into another, nor may a repeated answer pay it again.
    claims::noteClaim(kGift);
    // The first answer changes the amount and the second the type. Neither refusal uses the gift
    // up, as the matching answer further down still pays it.
    for (const char* answer :
         {R"({"flag":1,"gift":2,"gift_amount":2147483647})", R"({"flag":1,"gift":3,"gift_amount":5000})"}) {
        EXPECT_EQ(loggedLines([&] { EXPECT_EQ(claims::settleClaim(kGift, Answer(answer)), claims::Outcome::Refused); }),
                  1);
    }
    EXPECT_EQ(_cData->z_value, kCredits);
    const Answer paid(R"({"flag":1,"gift":2,"gift_amount":5000,"repeated":0})");
    EXPECT_EQ(claims::settleClaim(kGift, paid), claims::Outcome::Paid);
    EXPECT_EQ(claims::settleClaim(kGift, paid), claims::Outcome::AlreadyPaid);
    EXPECT_EQ(_cData->z_value, kCredits + kGift.amount);
    // A paid gift is left out even when the server lists it again.
    EXPECT_THAT(claims::claimable({kGift}), IsEmpty());
    // A server that has lost its data counts its gifts from 1 again.
    Gift renumbered = kGift;
    // The number 7 stays the same and only the sender differs, so a gift is known by more than its
    // number.
    renumbered.senderId = "dan";
    EXPECT_EQ(claims::claimable({renumbered}).size(), 1u);
}

TEST_F(Claims, AClaimStaysClaimableUntilItHasAVerdict) {
    claims::noteClaim(kGift);
    // An empty answer or an error page is no verdict: the claim is kept with its details and
    // offered again, after the gifts that the server lists. A flag of 0 is a verdict and ends it.
    EXPECT_EQ(claims::settleClaim(kGift, Answer()), claims::Outcome::Unanswered);
    EXPECT_EQ(claims::settleClaim(kGift, Answer("<html>Bad Gateway</html>")), claims::Outcome::Unanswered);
    const Gift listed{.id = 8, .senderId = "cat", .senderName = "Cat", .type = GiftType::Experience, .amount = 10};
    const std::vector<Gift> gifts = claims::claimable({listed});
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[1].id, kGift.id);
    EXPECT_EQ(gifts[1].amount, kGift.amount);

    EXPECT_EQ(claims::settleClaim(kGift, Answer(R"({"flag":0})")), claims::Outcome::Refused);
    EXPECT_EQ(claims::claimable({}).size(), 0u);
    EXPECT_EQ(_cData->z_value, kCredits);
}

TEST_F(Claims, TheBankIsPaidWhatItsReportsHaveGrownByWithinTheRecentOnes) {
    // What is paid is the growth of the total, but no more than the recent sum: 300 after 200 pays
    // 100 although the result is 0, while 700 after 300 pays nothing, as the recent sum is 0. When
    // the total falls, here from 800 to 100, or is absent, 100 is paid as reported.
    const struct {
        const char* answer;
        std::optional<int> coins;
    } steps[] = {
        {R"({"result":200,"bank_total":200,"bank_recent":200})", 200},
        // This answer is lost: the next tells what it held.
        {nullptr, std::nullopt},
        {R"({"result":0,"bank_total":300,"bank_recent":300})", 100},
        {R"({"result":0,"bank_total":300,"bank_recent":300})", 0},
        // Another game on the account had these long ago.
        {R"({"result":0,"bank_total":700,"bank_recent":0})", 0},
        {R"({"result":100,"bank_total":800,"bank_recent":100})", 100},
        // A server that has forgotten, and one that tells no sums.
        {R"({"result":100,"bank_total":100,"bank_recent":100})", 100},
        {R"({"result":100})", 100},
    };
    int expected = kBank;
    for (const auto& [answer, coins] : steps) {
        claims::noteBankCheck("bob");
        // The check stays noted without an answer, which is how a lost one looks to the next
        // check.
        if (!answer) continue;
        EXPECT_EQ(claims::settleBankCheck("bob", Answer(answer)), coins) << answer;
        expected += coins.value_or(0);
        EXPECT_EQ(_cData->LizardBank, expected) << answer;
    }
}

TEST_F(Claims, ARefusedBankReportIsAnsweredThoughNothingIsPaid) {
    // Its coins are not owed as those of a lost answer are, on an account that has never been paid.
    EXPECT_EQ(checkBank(R"({"result":350})"), std::nullopt);
    // The refused answer settled the first check, so the 300 now reported counts as the starting
    // point and is not paid.
    EXPECT_EQ(checkBank(R"({"result":0,"bank_total":300,"bank_recent":300})"), 0);
    EXPECT_EQ(_cData->LizardBank, kBank);

    // An answer lost before refused ones stays owed.
    const auto checkCatsBank = [](const char* answer) {
        claims::noteBankCheck("cat");
        return answer ? claims::settleBankCheck("cat", Answer(answer)) : std::nullopt;
    };
    // Only this check goes unanswered. The two refusals that follow must not clear it, or the 300
    // would be taken as a mere starting point, as it was for bob.
    checkCatsBank(nullptr);
    EXPECT_EQ(checkCatsBank(R"({"result":350})"), std::nullopt);
    EXPECT_EQ(checkCatsBank(R"({"flag":1})"), std::nullopt);
    EXPECT_EQ(checkCatsBank(R"({"result":0,"bank_total":300,"bank_recent":300})"), 300);
    EXPECT_EQ(_cData->LizardBank, kBank + 300);
}

TEST_F(Claims, ABankReportBeyondTheLimitsPaysNothing) {
    // One good report comes first, so that the bad ones meet an account with a known total of 200.
    ASSERT_EQ(checkBank(R"({"result":200,"bank_total":200,"bank_recent":200})"), 200);
    // Negative results, ones that are not whole hundreds and ones that are too large are refused,
    // and so are sums that contradict each other: a total of 50 can't include 100 recent coins,
    // nor can a result of 200 fit into 100 recent ones.
    for (const char* answer : {
             R"({"result":-100})",
             R"({"result":150})",
             R"({"result":1000100})",
             R"({"result":2147483647})",
             R"({"result":100,"bank_total":50,"bank_recent":100})",
             R"({"result":200,"bank_total":400,"bank_recent":100})",
             R"({"result":0,"bank_total":2000000000,"bank_recent":2000000000})",
             R"({"result":0,"bank_total":-100,"bank_recent":0})",
         }) {
        EXPECT_EQ(loggedLines([&] { EXPECT_EQ(checkBank(answer), std::nullopt) << answer; }), 1) << answer;
    }
    EXPECT_EQ(_cData->LizardBank, kBank + 200);
}

}  // namespace
