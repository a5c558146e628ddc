// Saves over a file that something else shares: another save of the same name at the same
// moment, another name of the same file, another user, another program, a folder whose name the
// ANSI code page cannot hold. Each save leaves the new picture whole in the file its name reaches
// and in no other, keeps what the file was, and leaves nothing beside it.
#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/graphic/ImagePicture.h"
#include "core/graphic/ImageTestSupport.h"
#include "core/graphic/PngFiles.h"
#include "stimora.h"
#include "support/Eventually.h"
#include "support/SecondProgram.h"
#include "support/UnprivilegedUser.h"
#ifdef _WIN32
#include "FileReplacing.h"
#endif

using Stimora::Image;

namespace {

const char saved[] = "(nothing thrown)";

// What saving the picture under the name came to: "(nothing thrown)" when the file it reaches
// then holds the picture, else the refusal or what the file holds.
std::string saveOutcome(const Image& picture, const std::string& name) {
    std::string text = thrownText([&] { Image(picture).save(name); });
    if (readPng(name).rows != rowsOf(picture)) text += " (the file does not hold the new picture)";
    return text;
}

}  // namespace

class PngSave : public PngFolder {};

// Two programs save one name at the same moment, round after round: the test and a second
// program that it starts. Each save writes its own file aside, or, where it writes the file in
// place (under Wine), waits for the other's turn to end, so that after every round the file loads
// and holds the picture of a save that succeeded, and nothing else is left.
TEST_F(PngSave, TwoSavesOfOneNameAtOnceLeaveThePictureOfOneThatSucceeded) {
    counting(3, 2, Image::RGB).save("both.png");
    SecondProgram other("png_saving_program", "both.png", folder_.string() + "-answers");
    ASSERT_TRUE(other.started());
    const std::string wrong = other.race(
        [](int round) { return racingSave(round, 0, "both.png"); },
        [](int round, const std::string& ours, const std::string& theirs) -> std::string {
            const Rows file = readPng("both.png").rows;
            const bool oursKept = file == rowsOf(racingPicture(round, 0));
            const bool theirsKept = file == rowsOf(racingPicture(round, 1));
            if ((ours == "saved" && oursKept) || (theirs == "saved" && theirsKept)) return "";
            return "the test's save " + ours + ", the other's " + theirs + ", and the file " +
                   (file.empty() ? "does not load"
                    : oursKept   ? "holds the test's picture"
                    : theirsKept ? "holds the other's picture"
                                 : "holds another picture");
        });
    EXPECT_EQ(wrong, "");
    EXPECT_EQ(filesHere(), std::vector<std::string>{"both.png"});
}

// A file with a second name (a hard link) shows the new picture under both: the file itself is
// written, since a file written aside would take only the one name.
TEST_F(PngSave, EveryNameOfTheFileShowsTheNewPicture) {
    counting(3, 2, Image::RGB).save("first.png");
    std::filesystem::create_hard_link("first.png", "second.png");
    const Image after = counting(2, 3, Image::GRAY);
    EXPECT_EQ(saveOutcome(after, "first.png"), saved);
    EXPECT_EQ(readPng("second.png").rows, rowsOf(after));
    EXPECT_EQ(filesHere(), (std::vector<std::string>{"first.png", "second.png"}));
}

// The current folder's name has a character that Windows' ANSI code page fits to another ("Ł"
// to "L") or holds not at all: the save replaces the file of that folder, and beside it stands
// a folder of the fitted name whose file stays as it was.
TEST_F(PngSave, ASaveReplacesTheFileOfTheCurrentFolderWhateverTheFoldersName) {
    namespace fs = std::filesystem;
    const Image theirs = counting(3, 2, Image::RGB, 7);
    fs::create_directory("Lukasz");
    Image(theirs).save("Lukasz/x.png");
    for (const char* name : {u8"\u0141ukasz", u8"\u30C7\u30FC\u30BF"}) {
        const fs::path folder = folder_ / fs::u8path(name);
        fs::create_directory(folder);
        fs::current_path(folder);
        counting(3, 2, Image::RGB).save("x.png");
        const Image after = counting(2, 3, Image::GRAY);
        EXPECT_EQ(saveOutcome(after, "x.png"), saved) << folder.filename().u8string();
        EXPECT_EQ(filesHere(), std::vector<std::string>{"x.png"}) << folder.filename().u8string();
        fs::current_path(folder_);
        EXPECT_EQ(readPng("Lukasz/x.png").rows, rowsOf(theirs)) << folder.filename().u8string();
    }
}

// A name as long as the system takes, where the name of a file beside it would be too long: the
// file itself is written.
TEST_F(PngSave, ANameAsLongAsTheSystemTakesIsSaved) {
    struct Case {
        const char* what;
        std::string name;
    } cases[] = {
        {"a file name of 255 characters", std::string(251, 'n') + ".png"},
#ifdef _WIN32
        // Windows holds a full name to 259 characters.
        {"a full name of 255 characters", std::string(254 - folder_.string().size() - 4, 'f') + ".png"},
#endif
    };
    for (const Case& c : cases) {
        ASSERT_EQ(saveOutcome(counting(3, 2, Image::RGB), c.name), saved) << c.what << " (a new file)";
        EXPECT_EQ(saveOutcome(counting(2, 3, Image::GRAY), c.name), saved) << c.what;
        EXPECT_EQ(filesHere().size(), 1u) << c.what;
        std::filesystem::remove(c.name);
    }
}

#ifdef _WIN32
namespace {

// The saves of a test take the way that they take on Windows, where the rights a file is made with
// read back as they were given, and a file saved over is written aside and replaced; under Wine
// they do not, and it is written in place.
class RightsAsOnWindows {
public:
    RightsAsOnWindows() : system_(Stimora::rightsReadBackAsGiven) {
        Stimora::rightsReadBackAsGiven = [](HANDLE, PSECURITY_DESCRIPTOR) { return true; };
    }
    ~RightsAsOnWindows() { Stimora::rightsReadBackAsGiven = system_; }
    RightsAsOnWindows(const RightsAsOnWindows&) = delete;
    RightsAsOnWindows& operator=(const RightsAsOnWindows&) = delete;

private:
    bool (*system_)(HANDLE, PSECURITY_DESCRIPTOR);
};

}  // namespace

// A viewer keeps opening the file to read it, a moment each time, while saves replace it, round
// after round, written in place as under Wine and aside as on Windows: every save succeeds, the
// file holds its picture, and nothing is left beside it.
TEST_F(PngSave, AReaderThatHoldsTheFileForAMomentFailsNoSave) {
    for (const bool asOnWindows : {false, true}) {
        std::optional<RightsAsOnWindows> rights;
        if (asOnWindows) rights.emplace();
        counting(3, 2, Image::RGB).save("viewed.png");
        SecondProgram viewer("png_reading_program", "viewed.png", folder_.string() + "-answers");
        ASSERT_TRUE(viewer.started());
        const std::string wrong = viewer.race(
            [](int round) { return racingSave(round, 0, "viewed.png"); },
            [](int round, const std::string& ours, const std::string&) -> std::string {
                const std::vector<std::string> left = filesHere();
                std::string fault;
                if (ours != "saved") fault += "the save " + ours + "; ";
                if (readPng("viewed.png").rows != rowsOf(racingPicture(round, 0))) {
                    fault += "the file lacks its picture; ";
                }
                if (left != std::vector<std::string>{"viewed.png"}) {
                    fault += std::to_string(left.size() - 1) + " more files";
                }
                for (const std::string& name : left) {
                    if (name != "viewed.png") std::filesystem::remove(name);
                }
                return fault;
            });
        EXPECT_EQ(wrong, "") << (asOnWindows ? "written aside" : "written in place");
    }
}

// Another save writes the file in place (it has a second name) and holds its turn for longer than
// a moment: a save waits for it and is then refused, as a file that could not be opened, and the
// file stays as it was; once the turn is given up, the save is made.
TEST_F(PngSave, ASaveWaitsForAnotherWritingTheFileInPlaceAMomentOnly) {
    const Image before = counting(3, 2, Image::RGB), after = counting(2, 3, Image::GRAY);
    Image(before).save("turn.png");
    std::filesystem::create_hard_link("turn.png", "second name.png");
    HANDLE other = CreateFileA("turn.png", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(Stimora::holdWritingTurn(other));
    EXPECT_EQ(thrownText([&] { Image(after).save("turn.png"); }),
              "FILE ACCESS ERROR: Failed to open the requested file.");
    EXPECT_EQ(readPng("turn.png").rows, rowsOf(before));
    Stimora::giveUpWritingTurn(other);
    CloseHandle(other);
    EXPECT_EQ(saveOutcome(after, "turn.png"), saved);
    EXPECT_EQ(readPng("second name.png").rows, rowsOf(after));
    EXPECT_EQ(filesHere(), (std::vector<std::string>{"second name.png", "turn.png"}));
}

namespace {

// ReplaceFile as it answers on real Windows when it could not give the new file the name, having
// removed the old file (1176) or moved it under a name of its own (1177), or when it could not
// remove the old one (1175).
BOOL WINAPI removingTheOldFile(LPCSTR replaced, LPCSTR, LPCSTR, DWORD, LPVOID, LPVOID) {
    DeleteFileA(replaced);
    SetLastError(ERROR_UNABLE_TO_MOVE_REPLACEMENT);
    return FALSE;
}

BOOL WINAPI movingTheOldFileAway(LPCSTR replaced, LPCSTR, LPCSTR, DWORD, LPVOID, LPVOID) {
    MoveFileA(replaced, "moved away.png");
    SetLastError(ERROR_UNABLE_TO_MOVE_REPLACEMENT_2);
    return FALSE;
}

BOOL WINAPI keepingTheOldFile(LPCSTR, LPCSTR, LPCSTR, DWORD, LPVOID, LPVOID) {
    SetLastError(ERROR_UNABLE_TO_REMOVE_REPLACED);
    return FALSE;
}

}  // namespace

// Where ReplaceFile has taken the old file away and left the new one under its own name, the new
// one is moved to the name, never deleted: it is all there is of the file. Where it has left the
// old one, the old one stays as it was and the save says that it could not be replaced. The saves
// take the way they take on Windows, which replaces the file.
TEST_F(PngSave, AReplaceThatLeavesTheNewFileAloneGivesItTheName) {
    const Image before = counting(3, 2, Image::RGB), after = counting(2, 3, Image::GRAY);
    const struct {
        const char* what;
        BOOL(WINAPI* replacing)(LPCSTR, LPCSTR, LPCSTR, DWORD, LPVOID, LPVOID);
        const char* outcome;
        bool replaced;
        std::vector<std::string> left;
    } cases[] = {
        {"1176", removingTheOldFile, saved, true, {"kept.png"}},
        {"1177", movingTheOldFileAway, saved, true, {"kept.png", "moved away.png"}},
        {"1175", keepingTheOldFile, "FILE ACCESS ERROR: The requested file could not be replaced.", false, {"kept.png"}},
    };
    const RightsAsOnWindows rights;
    for (const auto& c : cases) {
        Image(before).save("kept.png");
        Stimora::replaceFileForSaves = c.replacing;
        EXPECT_EQ(thrownText([&] { Image(after).save("kept.png"); }), c.outcome) << c.what;
        Stimora::replaceFileForSaves = ReplaceFileA;
        EXPECT_EQ(readPng("kept.png").rows, rowsOf(c.replaced ? after : before)) << c.what;
        EXPECT_EQ(filesHere(), c.left) << c.what;
        for (const std::string& name : filesHere()) std::filesystem::remove(name);
    }
}

// Another program holds the file open and lets others write it: the save writes into it, where a
// file written aside could not take its name, and leaves nothing beside it.
TEST_F(PngSave, AFileThatAnotherProgramHoldsOpenForWritingIsSaved) {
    counting(3, 2, Image::RGB).save("held.png");
    HANDLE held = CreateFileA("held.png", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(saveOutcome(counting(2, 3, Image::GRAY), "held.png"), saved);
    CloseHandle(held);
    EXPECT_EQ(filesHere(), std::vector<std::string>{"held.png"});
}
#else
// As a user who may write the file but not put another file in its place: its folder is closed to
// the user, or it is another user's file in a sticky folder (/tmp's kind), where only its owner
// may rename over it. The save writes the file itself, which keeps its owner and mode.
TEST_F(PngSave, AFileTheUserMayWriteIsSavedWhereItsFolderTakesNoFileInItsPlace) {
    if (runningAsRoot()) {
        std::filesystem::create_directory("sticky");
        chmod("sticky", 01777);
        counting(3, 2, Image::RGB).save("sticky/theirs.png");
        ASSERT_EQ(chown("sticky/theirs.png", someoneElsesId, someoneElsesId), 0);
        chmod("sticky/theirs.png", 0666);
    }
    const std::string outcome = asUnprivilegedUser(folder_, [] {
        const Image after = counting(2, 3, Image::GRAY);
        std::filesystem::create_directory("closed");
        counting(3, 2, Image::RGB).save("closed/open.png");
        chmod("closed/open.png", 0666);
        chmod("closed", 0555);
        std::string text = "closed folder: " + saveOutcome(after, "closed/open.png") + " " + modeOf("closed/open.png");
        chmod("closed", 0755);
        if (filesHere("closed").size() != 1) text += " (other files were left)";
        if (std::filesystem::exists("sticky")) {
            text += "; sticky folder: " + saveOutcome(after, "sticky/theirs.png") + " " + idsOf("sticky/theirs.png") +
                    " " + modeOf("sticky/theirs.png");
            if (filesHere("sticky").size() != 1) text += " (other files were left)";
        }
        return text;
    });
    std::string expected = std::string("closed folder: ") + saved + " 666";
    if (runningAsRoot()) {
        expected += std::string("; sticky folder: ") + saved + " " + std::to_string(someoneElsesId) + ":" +
                    std::to_string(someoneElsesId) + " 666";
    }
    EXPECT_EQ(outcome, expected);
}

namespace {

// A POSIX access ACL as Linux keeps it in "system.posix_acl_access": version 2, then each entry's
// tag, permissions and id, little-endian, in the order of their tags. This one lets the owner and
// the given user read and write, and no one else.
std::string aclLettingWrite(unsigned user) {
    const struct {
        std::uint16_t tag, permissions;
        std::uint32_t id;
    } entries[] = {
        {0x01, 6, 0xFFFFFFFFu},  // the owner
        {0x02, 6, user},         // the user named
        {0x04, 0, 0xFFFFFFFFu},  // the owning group
        {0x10, 6, 0xFFFFFFFFu},  // the mask
        {0x20, 0, 0xFFFFFFFFu},  // others
    };
    std::string acl(4, '\0');
    acl[0] = 2;
    for (const auto& entry : entries) {
        char bytes[8];
        std::memcpy(bytes, &entry.tag, 2);
        std::memcpy(bytes + 2, &entry.permissions, 2);
        std::memcpy(bytes + 4, &entry.id, 4);
        acl.append(bytes, 8);
    }
    return acl;
}

std::string attributeOf(const std::string& file, const char* attribute) {
    char value[256];
    const ssize_t length = getxattr(file.c_str(), attribute, value, sizeof value);
    return length < 0 ? "(none)" : std::string(value, length);
}

}  // namespace

// The file's owner lets the saver write it by an ACL (a test that runs as an ordinary user is
// both: it lets another user write its file), and the file has an extended attribute of its own:
// the save keeps both, and the mode, and the owner, as they were.
TEST_F(PngSave, ASaveKeepsTheFilesAclAndExtendedAttributes) {
    const unsigned saver = runningAsRoot() ? unprivilegedId : static_cast<unsigned>(getuid());
    counting(3, 2, Image::RGB).save("shared.png");
    chmod("shared.png", 0600);
    const std::string acl = aclLettingWrite(saver == getuid() ? someoneElsesId : saver);
    if (setxattr("shared.png", "system.posix_acl_access", acl.data(), acl.size(), 0) != 0 ||
        setxattr("shared.png", "user.origin", "lab 3", 5, 0) != 0) {
        GTEST_SKIP() << "the temporary folder's file system keeps no ACL or extended attribute: "
                     << std::strerror(errno);
    }
    const std::string before = attributeOf("shared.png", "system.posix_acl_access") + " " + modeOf("shared.png") +
                               " " + idsOf("shared.png");
    const std::string outcome = asUnprivilegedUser(folder_, [] {
        std::string text = saveOutcome(counting(2, 3, Image::GRAY), "shared.png");
        if (filesHere().size() != 1) text += " (other files were left)";
        return text;
    });
    EXPECT_EQ(outcome, saved);
    EXPECT_EQ(attributeOf("shared.png", "system.posix_acl_access") + " " + modeOf("shared.png") + " " +
                  idsOf("shared.png"),
              before);
    EXPECT_EQ(modeOf("shared.png"), "660");  // the group bits show the ACL's mask
    EXPECT_EQ(attributeOf("shared.png", "user.origin"), "lab 3");
}

// While a save over a private file runs, what it writes aside is as private as the file, from the
// first byte; a save killed half-way leaves only that. A program saves a picture that takes a
// while to pack, again and again, and the test looks at what stands beside the file meanwhile.
TEST_F(PngSave, WhatASaveWritesAsideIsNoMoreReadableThanTheFile) {
    counting(3, 2, Image::RGB).save("private.png");
    chmod("private.png", 0600);
    Image slow = noise(600, 600, Image::RGB);
    const pid_t saving = fork();
    if (saving == 0) {
        for (;;) slow.save("private.png");
    }
    ASSERT_GT(saving, 0);
    // Each file beside it with its mode; one that went between the listing and the look is left out.
    auto besideIt = [] {
        std::string modes;
        for (const std::string& name : filesHere()) {
            const std::string mode = modeOf(name);
            if (name != "private.png" && mode != "(none)") modes += name + " " + mode + " ";
        }
        return modes;
    };
    std::string seen;
    const bool aside = eventually([&] { return !(seen = besideIt()).empty(); }, std::chrono::seconds(30));
    kill(saving, SIGKILL);
    waitpid(saving, nullptr, 0);
    ASSERT_TRUE(aside) << "no file was seen beside the one saved";
    EXPECT_EQ(seen, "private.png.saving-1 600 ");
    const std::string left = besideIt();
    EXPECT_TRUE(left.empty() || left == "private.png.saving-1 600 ") << left;
    EXPECT_EQ(modeOf("private.png"), "600");
}
#endif
