#include "core/math/RandomMatrix.h"

#include "core/ApplicationInterfaces/Exception.h"
#include "core/math/MatrixStorage.h"
#include "core/math/Random.h"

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
    double span = max - min;
    if (span < 0) throw Exception("min exceeds max in random(min, max)");
    forEachElement(m, [min, span](double& element) { element = min + span * random(); });
}

}  // namespace Stimora
