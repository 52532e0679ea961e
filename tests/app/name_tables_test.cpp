// The windows' name tables: each handler once, under the name the driver
// uses and in the application's handler table in the table's order; each
// component's name once in its window; the scheme buttons' handlers in the
// catalogue's order, so that the toolbar's N-th button selects scheme N.
#include "app/application.h"
#include "app/scripted_prompts.h"
#include "schemes/scheme_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using zarvo::Application;
using zarvo::HandlerTable;

class NameTables : public testing::Test {
protected:
    NameTables() { app.start(); }

    template <class Window> void expectHandlersOf(const Window& window) {
        SCOPED_TRACE(window.name());
        const HandlerTable* table = app.handlers(window.name());
        ASSERT_NE(table, nullptr);
        std::vector<std::string> names;
        std::vector<std::pair<void (*)(Window&, std::size_t), std::size_t>> sharedItems;
        for (const zarvo::HandlerName<Window>& entry : handlerNames(&window)) {
            names.emplace_back(entry.name);
            if (entry.handler != nullptr) {
                // A member function listed twice would give a view the first
                // entry's control and name.
                EXPECT_EQ(zarvo::handlerName(entry.handler).name, entry.name);
            } else {
                // A shared handler: each of its controls with an item of its
                // own.
                ASSERT_NE(entry.shared, nullptr) << entry.name;
                const std::pair item{entry.shared, entry.item};
                EXPECT_EQ(std::find(sharedItems.begin(), sharedItems.end(), item),
                          sharedItems.end())
                    << entry.name;
                sharedItems.push_back(item);
            }
            EXPECT_TRUE(entry.name.starts_with(entry.control)) << entry.name;
        }
        EXPECT_EQ(table->names(), names);
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    }

    zarvo::ScriptedPrompts prompts;
    Application app{prompts, nullptr, ZARVO_DATA_DIR};
};

TEST_F(NameTables, EveryWindowsHandlersOnceUnderTheirDriverNames) {
    expectHandlersOf(app.mainModel());
    expectHandlersOf(app.aboutModel());
    expectHandlersOf(app.terrainModel());
    expectHandlersOf(app.townsModel());
    expectHandlersOf(app.helpModel());
    expectHandlersOf(app.interpolationModel());
    expectHandlersOf(app.conversionModel());
    expectHandlersOf(app.windProfileModel());
    expectHandlersOf(app.frameModel());
}

TEST_F(NameTables, EveryComponentNameOnceInItsWindow) {
    for (const zarvo::Form* window : app.forms()) {
        std::set<std::string> seen;
        for (const zarvo::Component* component : window->components()) {
            EXPECT_TRUE(seen.insert(component->name()).second)
                << window->name() << "." << component->name();
            EXPECT_EQ(window->find(component->name()), component);
        }
    }
}

TEST_F(NameTables, SchemeButtonsInTheCatalogueOrder) {
    const auto handlers = zarvo::schemeButtons();
    ASSERT_EQ(handlers.size(), zarvo::schemes::SchemeCatalogue.size());
    const HandlerTable* table = app.handlers(app.mainModel().name());
    ASSERT_NE(table, nullptr);
    // From the last scheme to the first, so that each click changes the
    // selection.
    for (std::size_t i = handlers.size(); i-- > 0;) {
        const zarvo::schemes::Scheme& scheme = zarvo::schemes::SchemeCatalogue[i];
        SCOPED_TRACE(std::string(scheme.caption));
        const auto& entry = handlers[i];
        EXPECT_EQ(entry.control, "AdvToolBarButton" + std::to_string(i + 1));
        EXPECT_EQ(entry.name, "AdvToolBarButton" + std::to_string(i + 1) + "Click");
        const HandlerTable::Handler* handler = table->find(entry.name);
        ASSERT_NE(handler, nullptr);
        ASSERT_TRUE(app.run(*handler));
        EXPECT_EQ(app.mainModel().schemeIndex, scheme.index());
    }
}

} // namespace
