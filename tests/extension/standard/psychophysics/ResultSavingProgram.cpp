// The second program of the result files that race the test's own (support/SecondProgram.h): in
// each round it runs and keeps its results under the name it is given, and answers whether it could.
#include "extension/standard/psychophysics/RacingRun.h"
#include "support/SecondProgram.h"

// RESULT_SAVING_PROGRAM NAME ANSWERS
int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string name = argv[1];
    return answerEachRound(argv[2], [&](int) { return RacingRun::saving("the second program's run", name); });
}
