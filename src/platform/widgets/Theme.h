// The widget kit's look: plain, dark and warm. One place, so that buttons, fields
// and alerts agree.
#pragma once

#include "platform/display/Geometry.h"

namespace platform::theme {

inline constexpr const char* font = "Helvetica";
inline constexpr const char* boldFont = "Helvetica-Bold";

inline constexpr Color cream{0.96, 0.92, 0.82, 1};
inline constexpr Color creamPressed{0.96, 0.92, 0.82, 0.45};
inline constexpr Color panel{0.08, 0.08, 0.10, 0.97};
inline constexpr Color hairline{0.96, 0.92, 0.82, 0.22};
inline constexpr Color backdrop{0, 0, 0, 0.45};

// A text field's own colours: dark ink on cream paper.
inline constexpr Color fieldPaper{0.97, 0.95, 0.89, 1};
inline constexpr Color fieldEdge{0.45, 0.42, 0.36, 1};
inline constexpr Color ink{0.10, 0.09, 0.08, 1};
inline constexpr Color hintInk{0.10, 0.09, 0.08, 0.40};

}  // namespace platform::theme
