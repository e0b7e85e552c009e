#pragma once

// The settings library: one include for every public class.
#include "error.h"
#include "mfile.h"
#include "node.h"
#include "nodedir.h"
#include "nodefactory.h"
#include "nodekey.h"
#include "nodepath.h"
#include "nodevalue.h"
#include "platform.h"
#include "profilefiles.h"
#include "registry.h"
#include "uuiddefaultsdir.h"
#include "uuiddir.h"
#include "valuecipher.h"
#include "valuevalidator.h"
#include "vocabulary.h"
