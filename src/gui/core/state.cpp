/*
 * Copies each 2D-layer setting into a qel_State kept on the shared context's stack, and restores
 * the same settings from the top entry. The stack is shared, so each Pop undoes the most recent
 * Push made by any caller.
 */
#include "gui/core/state.h"

#include "gui/core/context.h"

int qel_State::Push() {
  qel_State s;
  GetColor(s.gColour[0], s.gColour[1], s.gColour[2]);
  GetClsColor(s.gClsColour[0], s.gClsColour[1], s.gClsColour[2]);
  s.gAlpha = GetAlpha();
  GetOrigin(s.gOrigin[0], s.gOrigin[1]);
  GetViewport(s.gViewport[0], s.gViewport[1], s.gViewport[2], s.gViewport[3]);
  s.gBlend = GetBlend();
  s.gFont = GetImageFont();
  s.gRotation = GetRotation();
  GetScale(s.gXScale, s.gYScale);
  qel_Context().qel_StateList.push_back(std::move(s));
  return 0;
}

int qel_State::Pop() {
  auto& list = qel_Context().qel_StateList;
  if (list.empty()) return 0;
  // s refers into the list, so pop_back has to wait until every setting has been read from it.
  const qel_State& s = list.back();
  SetColor(s.gColour[0], s.gColour[1], s.gColour[2]);
  SetClsColor(s.gClsColour[0], s.gClsColour[1], s.gClsColour[2]);
  SetAlpha(s.gAlpha);
  SetOrigin(s.gOrigin[0], s.gOrigin[1]);
  SetViewport(s.gViewport[0], s.gViewport[1], s.gViewport[2], s.gViewport[3]);
  SetBlend(s.gBlend);
  SetImageFont(s.gFont);
  SetRotation(s.gRotation);
  SetScale(s.gXScale, s.gYScale);
  list.pop_back();
  return 0;
}
