// The two ways an image's access level is asked for.
#pragma once

namespace zelvo {

class TData;
class TOperationRunner;

// Asks for the password of a level with the given caption; with supervisorOnly the list is
// fixed at the supervisor entry. Developer mode grants the supervisor level without asking.
void AskPassword(TData& data, TOperationRunner& runner, int titleTextId, bool supervisorOnly);

// Asks who works with the configuration (caption 2006). Developer mode grants the supervisor
// level without asking unless alwaysAsk (the user change).
void AskAccess(TData& data, TOperationRunner& runner, bool alwaysAsk);

// The question after a file was loaded (caption 2008, first line 2009).
void AskFileAccess(TData& data, TOperationRunner& runner);

} // namespace zelvo
