/*
 * The course's fixed title and subject, each a static string built on first use.
 */
#include "engine/flow/course_info.h"

const std::string &CourseTitle()
{
    static const std::string title = "First-Year Algebra";
    return title;
}

const std::string &CourseSubject()
{
    static const std::string subject = "Algebra";
    return subject;
}
