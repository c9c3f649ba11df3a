#pragma once

/// How the reels run to a field. In a free spin they run shorter, and every second one runs upwards.
enum class FieldMode { Ordinary = 0, FreeSpin = 1 };
