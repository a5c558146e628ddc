// The second program of the result files that race the test's own (support/SecondProgram.h): in
// each round it saves its run's results under the name it is given and answers whether it could.
#include "extension/standard/psychophysics/RacingRun.h"
#include "support/SecondProgram.h"

// RESULT_SAVING_PROGRAM NAME ANSWERS
int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string name = argv[1];
    const RacingRun run("the second program's run");
    return answerEachRound(argv[2], [&](int) { return run.saving(name); });
}
