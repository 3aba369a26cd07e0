#pragma once

// Rows of the music table; kBgmNone means no music.
enum BgmType : int { kBgm01 = 0, kBgm02 = 1, kBgm03 = 2, kBgmNone = 3 };

// Rows of the sound-effect table, 0 to kSeCount - 1. Most rows are cited by number.
enum SeType : int { kSeDecide = 1, kSeCancel = 3, kSeWindowOpen = 4, kSeCount = 43 };

// Rows of the voice and the hidden-voice tables, 0 to kVoiceCount - 1.
enum VoiceType : int { kVoiceCount = 53 };
