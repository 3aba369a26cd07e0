#pragma once

// The side of a pot that is shown: front (main set), hidden (hidden set, drawn mirrored) or secret (never
// opened).
enum EPotType : int { EPotType_Omote, EPotType_Ura, EPotType_Maruhi, EPotType_Max };
