#include "common/qtapp/GuardedApplication.h"
#include "stmcourse/Startup.h"

int main(int argc, char** argv) {
    course::qtapp::TGuardedApplication app(argc, argv);
    PrepareApplication();
    CreateWindowSet();
    return course::qtapp::TGuardedApplication::exec();
}
