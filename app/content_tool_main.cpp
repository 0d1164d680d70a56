/*
 * Hands the arguments after the program's name to ContentTool::Run and exits with its status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/content_tool.hpp"

int main(int argc, char** argv) {
    return ContentTool::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
