#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "stimora.h"

namespace MatrixTesting {

using Values = std::vector<std::vector<double>>;

// A matrix written out row by row.
inline Stimora::Matrix matrixOf(std::initializer_list<std::initializer_list<double>> rows) {
    Stimora::Matrix m(static_cast<int>(rows.size()), static_cast<int>(rows.begin()->size()));
    int r = 1;
    for (auto row : rows) {
        int c = 1;
        for (double value : row) m(r, c++) = value;
        ++r;
    }
    return m;
}

// The elements of a matrix or view, read back through element access.
inline Values valuesOf(const Stimora::Matrix& m) {
    Values values(m.getRows(), std::vector<double>(m.getCols()));
    for (int r = 1; r <= m.getRows(); ++r)
        for (int c = 1; c <= m.getCols(); ++c) values[r - 1][c - 1] = m(r, c);
    return values;
}

// The exception that the call throws; a test failure when it throws none.
template <class Call>
Stimora::Exception refusal(Call call) {
    try {
        call();
    } catch (const Stimora::Exception& e) {
        return e;
    }
    ADD_FAILURE() << "not refused";
    return Stimora::Exception();
}

}  // namespace MatrixTesting
