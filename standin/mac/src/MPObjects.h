#pragma once
// Multiprocessing objects belong to the process until they are deleted, which the Mac layer
// never does: its listener task runs for as long as the program. The stand-in keeps every object
// it makes for the process, so that one a task still uses is never taken for lost.
#include <mutex>
#include <vector>

template <class Object>
Object* keptForTheProcess(Object* object) {
    static std::mutex lock;
    static std::vector<Object*>* const kept = new std::vector<Object*>;  // never destroyed: tasks outlive exit
    std::lock_guard<std::mutex> hold(lock);
    kept->push_back(object);
    return object;
}
