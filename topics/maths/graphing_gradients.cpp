// The gradient pages (sub-topics 7 and 8) and the distance/time graph
// (sub-topic 9) of the graphing window.
#include "topics/maths/graphing.h"

namespace tavimo {

void Graphing::DrawGradientAtPoint() {}
void Graphing::DrawGradientBetweenPoints() {}
void Graphing::DrawDistanceTimeGraph() {}

}  // namespace tavimo
