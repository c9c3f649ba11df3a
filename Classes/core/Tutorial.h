#pragma once

/// How far a new player has come in the tutorial that leads over the map, the calendar and the first machine.
enum class TutorStep : int {
    Welcome = 0,
    CollectDailyBonus = 1,
    DailyBonusCollected = 2,
    MapTour = 3,
    FirstMachine = 4,
    Done = 5,
};

TutorStep tutorStep();
void setTutorStep(TutorStep step);
