#pragma once

namespace Stimora {

// The one rule by which the framework turns a double into an int: toward zero, saturated at
// INT_MIN and INT_MAX for values beyond int's range (the infinities included), and 0 for NaN,
// which lies nowhere in it. A plain conversion of such values is undefined, and in practice
// gives INT_MIN on either side.
int saturatedInt(double x);

// A number of rows, columns or steps, by the same rule: 0 when there is none (a count below 1, or
// NaN). A count beyond int is refused with std::bad_array_new_length, as Matrix::set refuses
// storage an int cannot count: saturated, it would stand for a smaller count than was asked.
int elementCount(double n);

// Whether a count is more than an int holds; NaN is not, it counts nothing.
bool countBeyondInt(double n);

// The elementCount of the whole numbers from first to last, both included.
int wholeNumbersFrom(int first, int last);

// Whether x is finite and within int's range, so that it names a pixel as it is: a value that
// saturatedInt would move or that is no number names none.
bool withinInt(double x);

}  // namespace Stimora
