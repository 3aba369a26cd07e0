/*
 * Reads a script into a flat list of commands and hands them out frame by frame. load checks the
 * path and passes the file's text to parse, which appends to the list. takeDue walks that list
 * with mNext and counts mWaiting down by one a call, so it has to be called once per frame for
 * waits to last as written.
 */
#include "host/InputScript.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

namespace {

struct Word {
  const char* name;
  InputScript::Command::Kind kind;
  int numbers;  // how many numbers follow
};

// "tap" shares the kind of "down" because it starts as a press; parse looks at the word itself to
// add the rest.
const Word kWords[] = {
    {"wait", InputScript::Command::Kind::WAIT, 1},
    {"down", InputScript::Command::Kind::DOWN, 2},
    {"move", InputScript::Command::Kind::MOVE, 2},
    {"up", InputScript::Command::Kind::UP, 2},
    {"tap", InputScript::Command::Kind::DOWN, 2},
    {"back", InputScript::Command::Kind::BACK, 0},
    {"background", InputScript::Command::Kind::BACKGROUND, 0},
    {"foreground", InputScript::Command::Kind::FOREGROUND, 0},
};

}  // namespace

bool InputScript::parse(const std::string& text, std::string* error) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    // Cutting the comment first leaves comment-only lines without a word, so they are skipped like
    // blank ones. They have already been counted, which keeps the number in an error message true
    // to the file.
    const size_t hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream in(line);
    std::string word;
    if (!(in >> word)) continue;
    const Word* found = nullptr;
    for (const Word& w : kWords) {
      if (word == w.name) found = &w;
    }
    Command c{found ? found->kind : Command::Kind::WAIT};
    bool ok = found != nullptr;
    if (ok && found->numbers == 1)
      ok = static_cast<bool>(in >> c.frames) && c.frames >= 0 && c.frames <= 10000000;
    if (ok && found->numbers == 2) ok = static_cast<bool>(in >> c.x >> c.y);
    std::string extra;
    // Anything after the expected numbers makes the line an error, so "back 5" is refused.
    if (ok && (in >> extra)) ok = false;
    if (!ok) {
      *error = "line " + std::to_string(number) + ": cannot read \"" + line + "\"";
      return false;
    }
    mCommands.push_back(c);
    if (word == "tap") {
      // "tap 320 400" becomes DOWN at 320, 400, a WAIT of 1 and UP at the same point, so press and
      // release fall in different frames.
      mCommands.push_back(Command{Command::Kind::WAIT, 0, 0, 1});
      mCommands.push_back(Command{Command::Kind::UP, c.x, c.y, 0});
    }
  }
  return true;
}

bool InputScript::load(const std::string& path, std::string* error) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) {
    *error = "cannot open " + path;
    return false;
  }
  // Opening a directory as a stream can succeed on some systems, so the file type is checked
  // before opening.
  if (!S_ISREG(info.st_mode)) {
    *error = path + " is not a file";
    return false;
  }
  std::ifstream in(path);
  if (!in) {
    *error = "cannot open " + path;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    *error = "cannot read " + path;
    return false;
  }
  return parse(text.str(), error);
}

std::vector<InputScript::Command> InputScript::takeDue() {
  std::vector<Command> due;
  if (mWaiting > 0) {
    --mWaiting;
    return due;
  }
  while (mNext < mCommands.size()) {
    const Command& c = mCommands[mNext++];
    if (c.kind == Command::Kind::WAIT) {
      // A wait of 0 ends nothing: the commands after it join the same batch.
      if (c.frames == 0) continue;
      // With "wait 3" this call returns what came before the wait and leaves 2; the next two calls
      // return nothing, and the fourth goes on with the script.
      mWaiting = c.frames - 1;  // this frame is the first one waited
      break;
    }
    due.push_back(c);
  }
  return due;
}
