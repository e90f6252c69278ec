#pragma once

#include <QtGlobal>

namespace lexo {

// Process-wide values shared by the window, the start-up load and the pass.
// SplitNumber: phrase size; 0 at process start, 1 after a clean start-up load,
//   then the position of the phrase-size slider. Written on the UI thread only.
// InsertCount: id of the next stored row of the current pass.
// ResultCount: report rows added by the current pass; read by the completion
//   handler after the pass has returned.
extern qint32 SplitNumber;
extern qint32 InsertCount;
extern qint32 ResultCount;

} // namespace lexo
