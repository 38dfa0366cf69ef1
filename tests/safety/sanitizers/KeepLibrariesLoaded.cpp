// A graphics driver keeps some memory for good. Once the driver is unloaded nothing points there any more, and the
// leak checker would report it. So under the sanitizers no library is unloaded, and no leak needs to be excused.
extern "C" int dlclose(void* /*library*/) { return 0; }
