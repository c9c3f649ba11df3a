#pragma once

/// The drawing order of the reel field's children, from the back.
enum FieldZ : int {
    kOverlayZ = -2,
    kBehindReelsZ = -1,
    kReelsZ = 1,
    kReelBurstZ = 2,
    kStillFieldZ = 4,
    kOrbBurstZ = 5,
    kSparksZ = 9,
    kSymbolBurstZ = 18,
    kSpiralZ = 19,
    kBigWinZ = 24,
    kLastWinZ = 30,
    kTalkZ = 31,
    kTopSpinZ = 101,
    kWinFireZ = 105,
    kBubbleZ = 110,
    kShakeDirtZ = 250,
    kReelSmokeZ = 300,
};
