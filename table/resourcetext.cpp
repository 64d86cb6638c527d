/*
 * Loads text resources on demand and caches each in its own module-level object.
 */
#include "table/resourcetext.h"

#include "framework/exceptions.h"
#include "framework/resources.h"

ResourceText AtomicMasses(168);
ResourceText AboutTavolin(169);

const fw::String& ResourceText::operator()() {
    if (loaded)
        return permatext;
    {
        const auto fork = fw::appResourceForkGetter();
        if (!fork)
            throw fw::NilObjectException("no resource file");
        permatext = fork->GetResource("TEXT", number);
    }
    // If the read throws, the flag stays false and the next call tries again.
    loaded = true; // only once the text is stored
    return permatext;
}

void ResourceText::Exit() {
    // Swapping with a temporary also frees the memory, which clear() need not do.
    fw::String().swap(permatext);
}
