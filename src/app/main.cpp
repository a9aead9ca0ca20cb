#include "app/program.h"

int main(int argc, char *argv[]) {
    return velor::RunProgram(argc, argv);
}
