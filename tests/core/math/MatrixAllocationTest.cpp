// Expressions are computed straight into their targets: this program counts every array
// allocation, so that a temporary made for an operator shows up as a failure.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>

#include "stimora.h"

namespace {
// Counts every call to the replacement operator new[] below.
int arrayAllocations = 0;
}

// Replaces global array new for the whole test binary. A zero-byte request asks malloc for one
// byte, since malloc(0) may return null and would look like a failure.
void* operator new[](std::size_t bytes) {
    ++arrayAllocations;
    if (void* p = std::malloc(bytes == 0 ? 1 : bytes)) return p;
    throw std::bad_alloc();
}

// Memory comes from malloc, so both the plain and sized array deletes must release it with
// std::free.
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using Stimora::Interval;
using Stimora::Matrix;

namespace {

// Returns how many array allocations the statement made.
int allocationsOf(const std::function<void()>& statement) {
    int before = arrayAllocations;
    statement();
    return arrayAllocations - before;
}

}  // namespace

// Operators evaluate straight into C and into views without allocating. One allocation is expected
// where a product or scaling needs its sum built first, where C also appears on the right, or
// where a new matrix gets storage.
TEST(MatrixAllocation, EvaluationAllocatesOnlyWhereAnOperandOrTheTargetNeedsIt) {
    Matrix A(3, 3);
    Matrix B(3, 3);
    Matrix C(3, 3);
    Matrix D(3, 3);
    Interval top, left, bottom, right;
    struct Case {
        const char* name;
        std::function<void()> statement;
        int allocations;
    } cases[] = {
        {"sums and differences", [&] { C = A + B - A + B - B; }, 0},
        {"numbers added", [&] { C = (A + 1.0) - 3.0 + B; }, 0},
        {"products of matrices", [&] { C = A * B + B * A; }, 0},
        {"matrix times numbers", [&] { C = A * 2.0 + B / 4.0; }, 0},
        {"element-wise forms", [&] { C = ~A * B + (~B ^ 2.0); }, 0},
        {"views",
         [&] { C(bottom >= 2.0, right >= 2.0) = A(top <= 2.0, left <= 2.0) + B(bottom >= 2.0, left <= 2.0) * 2.0; },
         0},
        {"a product of a sum", [&] { C = (A + B) * D; }, 1},
        {"a number times a sum", [&] { C = (A + B) * 2.0; }, 1},
        {"the target taking part", [&] { C = C + A; }, 1},
        {"a new matrix", [&] { Matrix E = A * B + D; }, 1},
    };
    for (const Case& each : cases) EXPECT_EQ(allocationsOf(each.statement), each.allocations) << each.name;
}
