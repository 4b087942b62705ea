#pragma once
// The page fixture with an editor opened as its menu opens it, after a fresh
// start: for the tests that work an editor's value boxes.
#include "tests/common/pagedriver.h"

#include "topics/algebra/algebraeditor.h"

namespace editorpage {

class EditorPageFixture : public pagedriver::ShellPageFixture {
protected:
    // The editor of that name (the algebra editor as its page opens it), or
    // nullptr where the table has none.
    static platform::Form* openEditor(const QString& name) {
        freshStart();
        if (name == QLatin1String("AlgebraEditor")) {
            platform::Form* form = tavimo::algebraEditorWindow();
            if (form) form->show();
            return form;
        }
        for (const tavimo::EditorWindowEntry& e : tavimo::editorWindowTable()) {
            if (e.name != name || !e.factory) continue;
            platform::Form* form = e.factory();
            if (form) form->show();
            return form;
        }
        return nullptr;
    }
};

}  // namespace editorpage
