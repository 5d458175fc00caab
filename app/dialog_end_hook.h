#pragma once
// Something the window does after every modal dialog of the program ends (a
// file dialog, a message box, About): a GTK dialog that selects a text of its
// own takes the X selection, and with it the highlight of the list pane.

#include <functional>
#include <utility>

#include <wx/modalhook.h>

class DialogEndHook : public wxModalDialogHook
{
  public:
    explicit DialogEndHook(std::function<void()> ended) : m_ended(std::move(ended)) { Register(); }
    ~DialogEndHook() override { Unregister(); }
    DialogEndHook(const DialogEndHook&) = delete;
    DialogEndHook& operator=(const DialogEndHook&) = delete;

  protected:
    // Every dialog is shown.
    int Enter(wxDialog*) override { return wxID_NONE; }
    void Exit(wxDialog*) override { m_ended(); }

  private:
    std::function<void()> m_ended;
};
