#pragma once

// The settings library: one include for every public class. What they are
// made of (the XML handlers and reader, the archive reader, the kit cache,
// the profile writer) lies in internal/, for the library alone.
#include "autoupdatelocator.h"
#include "defaultconnection.h"
#include "defaultsets.h"
#include "error.h"
#include "getresult.h"
#include "mfile.h"
#include "node.h"
#include "nodedir.h"
#include "nodefactory.h"
#include "nodekey.h"
#include "nodetree.h"
#include "nodetreeobserver.h"
#include "nodepath.h"
#include "nodevalue.h"
#include "platform.h"
#include "profilefiles.h"
#include "registry.h"
#include "systemautoupdatelocator.h"
#include "uuiddefaultsdir.h"
#include "uuiddir.h"
#include "valuecipher.h"
#include "valuevalidator.h"
#include "vocabulary.h"
#include "xmltext.h"
