#pragma once
// ProcessRestart: the restart of the program on this system. Install keeps
// the program's arguments and makes Application::Restart re-execute the
// running program with them (/proc/self/exe): the key-value store is
// flushed and closed, output is flushed, and the new process starts from
// main with nothing of the old one but its files. When the program cannot
// be executed again, one error line is logged and the run goes on.
namespace Engine {

class ProcessRestart {
public:
    static void Install(int argc, char** argv);
};

}  // namespace Engine
