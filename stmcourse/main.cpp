#include "stmcourse/CourseApplication.h"
#include "stmcourse/Startup.h"

int main(int argc, char** argv) {
    TCourseApplication app(argc, argv);
    PrepareApplication();
    CreateWindowSet();
    return TCourseApplication::exec();
}
