#include "core/math/RandomMatrix.h"

#include "core/math/MatrixStorage.h"
#include "core/math/Random.h"
#include "core/math/RandomRange.h"

namespace Stimora {

void random(Matrix& m) {
    forEachElement(m, [](double& element) { element = random(); });
}

void random(Matrix& m, double x) {
    forEachElement(m, [x](double& element) { element = x * random(); });
}

void random(Matrix& m, double min, double max) {
    // The matrix is asked for its storage before the bounds are checked.
    MatrixStorage storage(m);
    const RandomRange range(min, max);
    forEachElement(m, [&range](double& element) { element = range.at(random()); });
}

}  // namespace Stimora
