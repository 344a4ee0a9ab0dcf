// The window pictures of stmcourse, compiled in as resources under :/art/.
namespace art {
int ResourcesLinked = 1;
} // namespace art
