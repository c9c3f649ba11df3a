/*
 * Keeps the tutorial's step in the store as a plain number.
 */
#include "core/Tutorial.h"

#include <algorithm>

#include "engine/store/Store.h"

namespace {

constexpr const char* kTutorKey = "Tutor";

}  // namespace

TutorStep tutorStep() {
    // A number outside the steps reads as the nearest one: 9 gives `Done`.
    return std::clamp(static_cast<TutorStep>(engine::store().getInt(kTutorKey)), TutorStep::Welcome, TutorStep::Done);
}

void setTutorStep(TutorStep step) {
    engine::store().setInt(kTutorKey, static_cast<int>(step));
}
