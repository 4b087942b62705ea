#include "topics/algebra/algebra0.h"

namespace tavimo {

void Algebra0::DrawSimplestAlgebra() {}
void Algebra0::DrawBalancedEquation() {}
void Algebra0::DrawOrderOfOperations() {}
void Algebra0::DrawAddSubtractEquations() {}
void Algebra0::DrawMultiplyDivideEquations() {}
void Algebra0::DrawLikeTerms() {}
void Algebra0::DrawComplexEquation() {}
void Algebra0::DrawHangingWeight(int, int, const QString&) {}

}  // namespace tavimo
