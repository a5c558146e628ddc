// The second program of the saves that race the test's own (support/SecondProgram.h): in each
// round it saves a picture of its own under the name it is given and answers whether the save
// succeeded.
#include "core/graphic/ImagePicture.h"
#include "stimora.h"
#include "support/SecondProgram.h"

// PNG_SAVING_PROGRAM NAME ANSWERS
int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string name = argv[1];
    return answerEachRound(argv[2], [&](int round) { return racingSave(round, 1, name); });
}
