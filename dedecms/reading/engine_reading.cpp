/*
 * Runs the tag reader for the chosen engine over the template, recording each tag and the point
 * where reading stopped. For any other engine value, nothing is read and the stop stays at the
 * text's end.
 */
#include "dedecms/reading/engine_reading.h"

#include "dedecms/reading/member_reader.h"
#include "dedecms/reading/tag_reader.h"

namespace zentaro::dedecms {

EngineReading ReadEngine(std::string_view bytes, TemplateEngine engine) {
    EngineReading reading;
    reading.stop = bytes.size();
    reading.engine = engine;
    if (engine == TemplateEngine::Page) {
        TagReader reader(EngineText(bytes));
        ReadTag tag;
        while (reader.Next(tag)) reading.Record(bytes, tag);
        reading.RecordStop(bytes, reader.stop());
    } else if (engine == TemplateEngine::Member) {
        MemberReader reader(bytes);
        MemberTag tag;
        while (reader.Next(tag)) reading.Record(bytes, tag);
        reading.RecordStop(bytes, reader.stop());
    }
    return reading;
}

}  // namespace zentaro::dedecms
