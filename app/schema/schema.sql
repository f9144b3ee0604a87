-- The schema of a program user's database as the template carries it
-- (version 5.0.3). Every statement ends with ";" at the end of a line;
-- trigger bodies run from BEGIN to a line "END;".

CREATE TABLE [details] (
    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL,
    [value] TEXT  NULL
);

CREATE TABLE [users] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [prtrOwner] TEXT  NULL,
    [prtrWebPage] TEXT  NULL,
    [prtrStreet] TEXT  NULL,
    [prtrNumber] TEXT  NULL,
    [prtrCity] TEXT  NULL,
    [prtrCompanyName] TEXT  NULL,
    [prtrCoordinates] TEXT  NULL,
    [prtrRiver] TEXT  NULL,
    [prtrNace] TEXT  NULL,
    [prtrActivity] TEXT  NULL,
    [prtrCode] TEXT  NULL,
    [prtrName] TEXT  NULL,
    [prtrIppc] TEXT  NULL,
    [prtrInstallationsCount] INTEGER  NULL,
    [prtrProductionWeight] REAL  NULL,
    [prtrPostalCode] TEXT  NULL,
    [prtrPostal] TEXT  NULL,
    [placeProvince] TEXT  NULL,
    [placeCommune] TEXT  NULL,
    [placeCode] TEXT  NULL,
    [placeCity] TEXT  NULL,
    [placeStreet] TEXT  NULL,
    [placeLocaleNumberA] TEXT  NULL,
    [placeLocaleNumberB] TEXT  NULL,
    [placePhone] TEXT  NULL,
    [placeFax] TEXT  NULL,
    [baseName] TEXT  NULL,
    [baseStreet] TEXT  NULL,
    [baseCode] TEXT  NULL,
    [baseCity] TEXT  NULL,
    [basePhone] TEXT  NULL,
    [baseFax] TEXT  NULL,
    [baseNip] TEXT  NULL,
    [baseRegon] TEXT  NULL,
    [baseProvince] TEXT  NULL,
    [baseCommune] TEXT  NULL,
    [baseLocaleNumberA] TEXT  NULL,
    [baseLocaleNumberB] TEXT  NULL,
    [baseImport] BOOLEAN  NULL,
    [baseExport] BOOLEAN  NULL,
    [baseProduction] BOOLEAN  NULL,
    [baseTransport] BOOLEAN  NULL,
    [baseRecycling] BOOLEAN  NULL,
    [basePicking] BOOLEAN  NULL,
    [baseDisposal] BOOLEAN  NULL,
    [baseCommunal] BOOLEAN  NULL,
    [baseDocuments] BOOLEAN  NULL,
    [baseDateFrom] DATE  NULL,
    [baseDateTo] DATE  NULL,
    [basePkd] TEXT  NULL,
    [baseHardwareGroup] TEXT  NULL,
    [baseHardwareType] TEXT  NULL,
    [baseNumber] TEXT  NULL,
    [baseBankName] TEXT  NULL,
    [baseBankNumber] TEXT  NULL,
    [personFirstName] TEXT  NULL,
    [personSecondName] TEXT  NULL,
    [personPhone] TEXT  NULL,
    [personFax] TEXT  NULL,
    [personEmail] TEXT  NULL,
    [otherCarA] BOOLEAN  NULL,
    [otherCarB] BOOLEAN  NULL,
    [otherTreatmentProcess] BOOLEAN  NULL
);

CREATE TABLE [owners] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [person] TEXT  NULL,
    [name] TEXT  NULL,
    [street] TEXT  NULL,
    [postalCode] TEXT  NULL,
    [city] TEXT  NULL,
    [regonNumber] TEXT  NULL,
    [phone] TEXT  NULL,
    [fax] TEXT  NULL,
    [taxpayerNumber] TEXT  NULL,
    [personalNumber] TEXT  NULL,
    [identityCardNumber] TEXT  NULL,
    [companyName] TEXT  NULL,
    [companyAddress] TEXT  NULL,
    [activityPicking] BOOLEAN  NULL,
    [activityProduction] BOOLEAN  NULL,
    [activityTransport] BOOLEAN  NULL,
    [activityRecycling] BOOLEAN  NULL,
    [activityNeutralise] BOOLEAN  NULL,
    [company] BOOLEAN  NULL,
    [municipalWasteReceipt] BOOLEAN  NULL,
    [invalidClean] BOOLEAN  NULL
);

CREATE TABLE [wastes] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [parent_id] INTEGER  NULL,
    [code] TEXT  NULL,
    [index] INTEGER  NULL,
    [name] TEXT  NULL,
    [dangerous] BOOLEAN  NULL,
    [nonselective] BOOLEAN  NULL,
    [water] BOOLEAN  NULL,
    [helper] TEXT  NULL
);

CREATE TABLE [trash] (
    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL,
    [value] TEXT  NULL
);

CREATE TABLE [hardware_places] (
    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,
    [city] TEXT  NULL,
    [street] TEXT  NULL,
    [code] TEXT  NULL,
    [localeNumberA] INTEGER  NULL,
    [localeNumberB] INTEGER  NULL,
    [user_id] INTEGER  NOT NULL DEFAULT '1'
);

CREATE TABLE [industrial_wastes] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [waste_id] INTEGER  NULL,
    [electronicProduct_id] INTEGER  NULL,
    [pcb] REAL  NULL,
    [comment] TEXT  NULL,
    [water] REAL  NULL,
    [state] INTEGER  NULL,
    [nonselective] BOOLEAN  NULL,
    [industrialWasteOperationType_id] INTEGER  NULL,
    [originDate] DATE  NULL,
    [originDumping] BOOLEAN  NULL,
    [originWeightOrCount] REAL  NULL,
    [originWasteWeight] REAL  NULL,
    [originCommune] TEXT  NULL,
    [originCount] INTEGER  NULL,
    [originFieldFrom] BOOLEAN  NULL,
    [originFieldTo] BOOLEAN  NULL,
    [originUnit] INTEGER  NULL,
    [carNumber] TEXT  NULL,
    [ownerA_id] INTEGER  NULL,
    [ownerB_id] INTEGER  NULL,
    [ownerHardwareA] BOOLEAN  NULL,
    [ownerHardwareB] BOOLEAN  NULL,
    [ownerCommuneA] INTEGER  NULL,
    [ownerCommuneB] INTEGER  NULL,
    [numberA] INTEGER  NULL,
    [numberB] TEXT  NULL,
    [otherSource] TEXT  NULL,
    [otherType] TEXT  NULL,
    [otherValue] REAL  NULL,
    [otherRecyklingNumber] TEXT  NULL,
    [confirm] BOOLEAN  NULL,
    [permission_id] INTEGER  NULL,
    [region_id] INTEGER  NULL,
    [place_id] INTEGER  NULL,
    [user_id] INTEGER  NULL,
    [industrialWasteManagement_id] INTEGER  NULL,
    [template] BOOLEAN  NULL,
    [templateName] TEXT  NULL,
    [originWeight] REAL  NULL,
    [dryWeightA] REAL  NULL,
    [dryWeightB] REAL  NULL,
    [agglomeration] INTEGER  NULL
);

CREATE TABLE [industrial_waste_managements] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [date] DATE  NULL,
    [industrialWaste_id] INTEGER  NULL,
    [industrialWasteCar_id] INTEGER  NULL,
    [industrialWasteElectronic_id] INTEGER  NULL,
    [industrialWasteManagementType_id] INTEGER  NULL,
    [ownerA_id] INTEGER  NULL,
    [ownerB_id] INTEGER  NULL,
    [weight] REAL  NULL,
    [ownerProcessing] BOOLEAN  NULL,
    [otherNumberA] INTEGER  NULL,
    [otherNumberB] TEXT  NULL,
    [otherCarNumber] TEXT  NULL,
    [region_id] INTEGER  NULL,
    [place_id] INTEGER  NULL,
    [otherConfirm] INTEGER  NULL,
    [activitiesA] BOOLEAN  NULL,
    [activitiesB] BOOLEAN  NULL,
    [activitiesC] BOOLEAN  NULL,
    [activitiesD] BOOLEAN  NULL,
    [activitiesE] BOOLEAN  NULL,
    [neutralizationMethod_id] INTEGER  NULL,
    [recoverySomeNumber] TEXT  NULL,
    [dumpingGround_id] INTEGER  NULL,
    [recoveryDate] DATE  NULL,
    [recoveryPlace] INTEGER  NULL,
    [recoveryDumpingGround] INTEGER  NULL,
    [recoveryCheckA] BOOLEAN  NULL,
    [recoveryCheckB] BOOLEAN  NULL,
    [neutralizationInstallation] INTEGER  NULL,
    [recoveryOtherPlace] INTEGER  NULL,
    [weightPartA] REAL  NULL,
    [weightPartB] REAL  NULL,
    [dryWeight] REAL  NULL
);

CREATE TABLE [industrial_waste_cars] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [industrialWaste_id] INTEGER  NULL,
    [waste_id] INTEGER  NULL,
    [date] DATE  NULL,
    [weight] REAL  NULL
);

CREATE TABLE [industrial_waste_electronics] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [industrialWaste_id] INTEGER  NULL,
    [waste_id] INTEGER  NULL,
    [date] DATE  NULL,
    [weight] REAL  NULL
);

CREATE TABLE [industrial_waste_management_thermals] (
    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,
    [industrialWasteManagement_id] INTEGER  NULL,
    [weightA] REAL  NULL,
    [weightB] REAL  NULL,
    [weightC] REAL  NULL,
    [weightD] REAL  NULL,
    [weightE] REAL  NULL
);

CREATE TABLE [industrial_waste_management_transfers] (
    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,
    [industrialWasteManagement_id] INTEGER  NULL,
    [code] TEXT  NULL,
    [description] TEXT  NULL,
    [owner] INTEGER  NULL,
    [neutralization] INTEGER  NULL,
    [fieldA] INTEGER  NULL,
    [fieldB] INTEGER  NULL,
    [fieldC] INTEGER  NULL
);

CREATE TABLE [industrial_waste_management_types] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL
);

CREATE TABLE [industrial_waste_operation_types] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL
);

CREATE TABLE [corrections] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [date] DATE  NULL,
    [weightA] REAL  NULL,
    [weightB] REAL  NULL,
    [reason] TEXT  NULL,
    [waste_id] INTEGER  NULL
);

CREATE TABLE [prtrs] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [prtrWaste_id] INTEGER  NULL,
    [prtrMethod_id] INTEGER  NULL,
    [methodCode] TEXT  NULL,
    [methodDescription] TEXT  NULL,
    [dateFrom] DATE  NULL,
    [dateTo] DATE  NULL,
    [amountA] REAL  NULL,
    [amountB] REAL  NULL,
    [methodM] BOOLEAN  NULL,
    [methodC] BOOLEAN  NULL,
    [methodE] BOOLEAN  NULL,
    [user_id] INTEGER  NULL
);

CREATE TABLE [prtr_methods] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL
);

CREATE TABLE [prtr_wastes] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL
);

CREATE TABLE [limits] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL,
    [comment] TEXT  NULL,
    [weight] REAL  NULL,
    [wasteType] INTEGER  NULL,
    [industrialWasteOperationType_id] INTEGER  NULL,
    [industrialWasteManagementType_id] INTEGER  NULL,
    [industrialWasteDateFrom] DATE  NULL,
    [industrialWasteDateTo] DATE  NULL,
    [industrialWasteManagementDateFrom] DATE  NULL,
    [industrialWasteManagementDateTo] DATE  NULL,
    [message] BOOLEAN  DEFAULT '0'
);

CREATE TABLE [limit_wastes] (
    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,
    [limit_id] INTEGER  NULL,
    [waste_id] INTEGER  NULL
);

CREATE TABLE [limit_places] (
    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,
    [limit_id] INTEGER  NULL,
    [place_id] INTEGER  NULL
);

CREATE TABLE [limit_neutralization_methods] (
    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,
    [limit_id] INTEGER  NULL,
    [neutralizationMethod_id] INTEGER  NULL
);

CREATE TABLE [limit_dumping_grounds] (
    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,
    [limit_id] INTEGER  NULL,
    [dumpingGround_id] INTEGER  NULL
);

CREATE TABLE [limit_owners] (
    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,
    [limit_id] INTEGER  NULL,
    [owner_id] INTEGER  NULL,
    [type] INTEGER  NULL
);

CREATE TABLE [limit_regions] (
    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,
    [limit_id] INTEGER  NULL,
    [region_id] INTEGER  NULL,
    [type] INTEGER  NULL
);

CREATE TABLE [places] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [address] TEXT  NULL,
    [commune] TEXT  NULL,
    [district] TEXT  NULL
);

CREATE TABLE [regions] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL
);

CREATE TABLE [permissions] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [publisherName] TEXT  NULL,
    [aboutDecision] TEXT  NULL,
    [dateFrom] DATE  NULL,
    [dateTo] DATE  NULL,
    [ownerPermission] BOOLEAN  NULL,
    [production] BOOLEAN  NULL,
    [picking] BOOLEAN  NULL,
    [receipt] BOOLEAN  NULL,
    [recycling] BOOLEAN  NULL,
    [neutralize] BOOLEAN  NULL
);

CREATE TABLE [applications] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL,
    [publisher] TEXT  NULL,
    [target] TEXT  NULL,
    [technologyDescription] TEXT  NULL,
    [additionalDescription] TEXT  NULL,
    [placeDescription] TEXT  NULL,
    [possibilitiesDescription] TEXT  NULL,
    [period] TEXT  NULL,
    [date] DATE  NULL,
    [owner_id] INTEGER  NULL,
    [neutralizationInstallation_id]  NULL
);

CREATE TABLE [application_wastes] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [waste_id] INTEGER  NULL,
    [application_id] INTEGER  NULL,
    [arriveAmount] REAL  NULL,
    [recoveryAmount] REAL  NULL
);

CREATE TABLE [neutralization_methods] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL,
    [description] TEXT  NULL,
    [order] INTEGER  NULL,
    [type] INTEGER  NULL,
    [dump] BOOLEAN  NULL,
    [insterm] BOOLEAN  NULL
);

CREATE TABLE [neutralization_installations] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [incinerator] BOOLEAN  NULL,
    [subincinerator] BOOLEAN  NULL,
    [undust] BOOLEAN  NULL,
    [metalRemove] BOOLEAN  NULL,
    [toxinRemove] BOOLEAN  NULL,
    [fumesMonitoring] BOOLEAN  NULL,
    [ecologyReview] BOOLEAN  NULL,
    [name] TEXT  NULL,
    [coordinates] TEXT  NULL,
    [otherFumes] TEXT  NULL,
    [monitoringDescription] TEXT  NULL,
    [subincinerating] REAL  NULL,
    [poverPlan] REAL  NULL,
    [energyRecovery] REAL  NULL,
    [yearWasteAmount] REAL  NULL,
    [year] INTEGER  NULL,
    [installationType_id] INTEGER  NULL,
    [wasteProcessingType_id] INTEGER  NULL,
    [thermal] BOOLEAN  NULL,
    [street] TEXT  NULL,
    [localeNumberA] TEXT  NULL,
    [localeNumberB] TEXT  NULL,
    [postalCode] TEXT  NULL,
    [city] TEXT  NULL,
    [phone] TEXT  NULL,
    [fax] TEXT  NULL,
    [province] TEXT  NULL,
    [commune] TEXT  NULL
);

CREATE TABLE [neutralization_installation_decisions] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [publisher] TEXT  NULL,
    [description] TEXT  NULL,
    [dateFrom] DATE  NULL,
    [dateTo] DATE  NULL,
    [installationDecisionType_id] INTEGER  NULL,
    [neutralizationInstallation_id] INTEGER  NULL
);

CREATE TABLE [installation_types] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL
);

CREATE TABLE [installation_decision_types] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL
);

CREATE TABLE [waste_processing_types] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL
);

CREATE TABLE [dumping_grounds] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL,
    [street] TEXT  NULL,
    [postalCode] TEXT  NULL,
    [city] TEXT  NULL,
    [regonNumber] TEXT  NULL,
    [taxpayerNumber] TEXT  NULL,
    [acommodationCount] INTEGER  NULL,
    [acommodationCountClosed] INTEGER  NULL,
    [acommodationCountUsed] INTEGER  NULL,
    [capacityEntire] REAL  NULL,
    [capacityFilled] REAL  NULL,
    [capacityOther] REAL  NULL,
    [surface] REAL  NULL,
    [beltWidth] REAL  NULL,
    [materialType] TEXT  NULL,
    [availableGasInstallation] BOOLEAN  NULL,
    [availableAtmosphere] BOOLEAN  NULL,
    [availableBurning] BOOLEAN  NULL,
    [availableGreen] BOOLEAN  NULL,
    [availableFence] BOOLEAN  NULL,
    [availableWaste] BOOLEAN  NULL,
    [availableBalance] BOOLEAN  NULL,
    [availableWash] BOOLEAN  NULL,
    [availableIsolation] BOOLEAN  NULL,
    [availableEnergy] BOOLEAN  NULL,
    [firstMeteorologicalData] BOOLEAN  NULL,
    [firstControl] BOOLEAN  NULL,
    [firstWaterSurface] BOOLEAN  NULL,
    [firstWaterCave] BOOLEAN  NULL,
    [secondDrop] BOOLEAN  NULL,
    [secondWaterSurface] BOOLEAN  NULL,
    [secondWaterCave] BOOLEAN  NULL,
    [secondGas] BOOLEAN  NULL,
    [secondAground] BOOLEAN  NULL,
    [secondStructure] BOOLEAN  NULL,
    [secondWaterEffluent] BOOLEAN  NULL,
    [gasket] BOOLEAN  NULL,
    [naturalValue] REAL  NULL,
    [naturalFiltration] REAL  NULL,
    [artificialType] TEXT  NULL,
    [artificialValue] REAL  NULL,
    [artificialFiltration] REAL  NULL,
    [isolationMaterial] TEXT  NULL,
    [isolationThickness] REAL  NULL,
    [drainage] BOOLEAN  NULL,
    [drainValue] REAL  NULL,
    [drainFiltration] REAL  NULL,
    [manifoldMaterial] TEXT  NULL,
    [manifoldDiameter] REAL  NULL,
    [tureenAngle] REAL  NULL,
    [outsideDitch] BOOLEAN  NULL,
    [effluentAccumulate] BOOLEAN  NULL,
    [containerCapacity] REAL  NULL,
    [sewerage] BOOLEAN  NULL,
    [refinery] BOOLEAN  NULL,
    [aboutTechnology] TEXT  NULL,
    [ownCleaning] BOOLEAN  NULL,
    [storageNonselective] BOOLEAN  NULL,
    [commune] TEXT  NULL,
    [district] TEXT  NULL,
    [province] TEXT  NULL,
    [localeNumberA] TEXT  NULL,
    [localeNumberB] TEXT  NULL,
    [phone] TEXT  NULL,
    [fax] TEXT  NULL,
    [personName] TEXT  NULL,
    [personStreet] TEXT  NULL,
    [personLocaleNumberA] TEXT  NULL,
    [personLocaleNumberB] TEXT  NULL,
    [personCode] TEXT  NULL,
    [personCity] TEXT  NULL,
    [personRegon] TEXT  NULL,
    [personNip] TEXT  NULL,
    [personPhone] TEXT  NULL,
    [personFax] TEXT  NULL,
    [personProvince] TEXT  NULL,
    [personCommune] TEXT  NULL,
    [coordinates] TEXT  NULL,
    [dumpingGroundType_id] INTEGER  NULL,
    [availableRegistration] BOOLEAN  NULL,
    [lastDrop] BOOLEAN  NULL,
    [lastWaterSurface] BOOLEAN  NULL,
    [lastWaterEffluent] BOOLEAN  NULL,
    [lastWaterCave] BOOLEAN  NULL,
    [lastGas] BOOLEAN  NULL,
    [lastAground] BOOLEAN  NULL,
    [lastStructure] BOOLEAN  NULL
);

CREATE TABLE [dumping_ground_decisions] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [dumpingGround_id] INTEGER  NULL,
    [dumpingGroundDecisionType_id] INTEGER  NULL,
    [aboutA] TEXT  NULL,
    [aboutB] TEXT  NULL,
    [dateA] DATE  NULL,
    [dateB] DATE  NULL,
    [dateC] DATE  NULL,
    [dateD] DATE  NULL,
    [yearA] INTEGER  NULL,
    [yearB] INTEGER  NULL,
    [yearC] INTEGER  NULL,
    [publisherA] TEXT  NULL,
    [publisherB] TEXT  NULL,
    [law] TEXT  NULL,
    [low] TEXT  NULL,
    [more] TEXT  NULL,
    [intention] TEXT  NULL
);

CREATE TABLE [dumping_ground_decision_types] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL
);

CREATE TABLE [dumping_ground_types] (
    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL
);

CREATE TABLE [dumping_ground_wastes] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [dumpingGround_id] INTEGER  NULL,
    [aboutTarget] TEXT  NULL,
    [weight] REAL  NULL,
    [waste_id] INTEGER  NULL
);

CREATE TABLE [dumping_ground_other_wastes] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [dumpingGround_id] INTEGER  NULL,
    [waste_id] INTEGER  NULL
);

CREATE TABLE [neutralization_objects] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [objectName] TEXT  NULL,
    [ownerName] TEXT  NULL,
    [ownerProvince] TEXT  NULL,
    [objectProvince] TEXT  NULL,
    [objectCommune] TEXT  NULL,
    [ownerCommune] TEXT  NULL,
    [ownerCity] TEXT  NULL,
    [objectCity] TEXT  NULL,
    [objectStreet] TEXT  NULL,
    [ownerStreet] TEXT  NULL,
    [ownerHouse] TEXT  NULL,
    [ownerPlace] TEXT  NULL,
    [objectPlace] TEXT  NULL,
    [objectHouse] TEXT  NULL,
    [objectCode] TEXT  NULL,
    [ownerCode] TEXT  NULL,
    [objectCoordinates] TEXT  NULL,
    [objectA] BOOLEAN  NULL,
    [objectOther] BOOLEAN  NULL,
    [ownerNIP] TEXT  NULL,
    [ownerREGON] TEXT  NULL,
    [exploitationA] BOOLEAN  NULL,
    [exploitationB] BOOLEAN  NULL,
    [exploitationC] BOOLEAN  NULL,
    [exploitationD] BOOLEAN  NULL,
    [exploitationE] BOOLEAN  NULL,
    [exploitationF] BOOLEAN  NULL,
    [postExploitationA] BOOLEAN  NULL,
    [postExploitationB] BOOLEAN  NULL,
    [postExploitationC] BOOLEAN  NULL,
    [postExploitationD] BOOLEAN  NULL,
    [postExploitationE] BOOLEAN  NULL,
    [postExploitationF] BOOLEAN  NULL,
    [capacityA] REAL  NULL,
    [capacityB] REAL  NULL,
    [capacityC] REAL  NULL,
    [surface] REAL  NULL,
    [registry] TEXT  NULL
);

CREATE TABLE [neutralization_object_decisions] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [neutralizationObject_id] INTEGER  NULL,
    [neutralizationObjectDecisionType_id] INTEGER  NULL,
    [dateFrom] DATE  NULL,
    [dateTo] DATE  NULL,
    [fieldA] BOOLEAN  NULL,
    [fieldB] BOOLEAN  NULL,
    [publisher] TEXT  NULL,
    [description] TEXT  NULL
);

CREATE TABLE [neutralization_object_decision_types] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL
);

CREATE TABLE [neutralization_object_wastes] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [neutralizationObject_id] INTEGER  NULL,
    [waste_id] INTEGER  NULL,
    [date] DATE  NULL,
    [weightA] REAL  NULL,
    [weightB] REAL  NULL,
    [weightC] REAL  NULL
);

CREATE TABLE [waste_prices] (
    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,
    [waste_id] INTEGER  NULL,
    [year] INTEGER  NULL,
    [price] REAL  NULL
);

CREATE TABLE [packagings] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [date] DATE  NULL,
    [weightA] REAL  NULL,
    [weightB] REAL  NULL,
    [weightC] REAL  NULL,
    [packagingType_id] INTEGER  NULL,
    [packagingMaterial_id] INTEGER  NULL,
    [packagingOperation_id] INTEGER  NULL
);

CREATE TABLE [packaging_wastes] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [date] DATE  NULL,
    [weightA] REAL  NULL,
    [weightB] REAL  NULL,
    [weightC] REAL  NULL,
    [packagingWasteOperation_id] INTEGER  NULL,
    [incomeAll] REAL  NULL,
    [incomeRecovery] REAL  NULL,
    [incomeRecycling] REAL  NULL,
    [cashInterest] REAL  NULL,
    [cashAmount] REAL  NULL,
    [recoveryMass] REAL  NULL,
    [recoveryRecycling] REAL  NULL,
    [recoveryOtherRecycling] REAL  NULL,
    [recoveryThermalA] REAL  NULL,
    [recoveryThermalB] REAL  NULL,
    [recoveryOther] REAL  NULL,
    [woodTextile] INTEGER  NULL,
    [packagingProduct_id] INTEGER  NULL,
    [packagingProductRange_id] INTEGER  NULL
);

CREATE TABLE [packaging_waste_incomes] (
    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,
    [packagingWaste_id] INTEGER  NULL,
    [incomeAll] REAL  NULL,
    [incomeRecovery] REAL  NULL,
    [incomeRecycling] REAL  NULL,
    [cashInterest] REAL  NULL,
    [cashAmount] REAL  NULL
);

CREATE TABLE [packaging_waste_recaptures] (
    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,
    [packagingWaste_id] INTEGER  NULL,
    [recoveryMass] FLOAT  NULL,
    [recoveryRecycling] FLOAT  NULL,
    [recoveryOtherRecycling] FLOAT  NULL,
    [recoveryThermalB] FLOAT  NULL,
    [recoveryThermalA] FLOAT  NULL,
    [recoveryOther] FLOAT  NULL
);

CREATE TABLE [packaging_products] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL,
    [pkwiu] TEXT  NULL,
    [unit] INTEGER  NULL,
    [parent_id] INTEGER  NULL,
    [dateA] DATE  NULL,
    [dateB] DATE  NULL,
    [index] INTEGER  NULL,
    [packaging] BOOLEAN  NULL,
    [battery] BOOLEAN  NULL
);

CREATE TABLE [packaging_product_ranges] (
    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,
    [packagingProduct_id] INTEGER  NULL,
    [name] TEXT  NULL
);

CREATE TABLE [packaging_materials] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL
);

CREATE TABLE [packaging_operations] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL
);

CREATE TABLE [packaging_types] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL
);

CREATE TABLE [packaging_waste_operations] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL
);

CREATE TABLE [electronics] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [date] DATE  NULL,
    [hardwareCount] INTEGER  NULL,
    [hardwareWeight] REAL  NULL,
    [hardwareWeightAmount] REAL  NULL,
    [houseWeight] REAL  NULL,
    [otherWeight] REAL  NULL,
    [operationDate] DATE  NULL,
    [battery] INTEGER  NULL,
    [batteryCount] INTEGER  NULL,
    [batteryWeight] REAL  NULL,
    [target] INTEGER  NULL,
    [electronicProduct_id] INTEGER  NULL,
    [user_id] INTEGER  NULL,
    [lightWeight] REAL  NULL
);

CREATE TABLE [electronics_products] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [electronicProduct_id] INTEGER  NULL,
    [electronic_id] INTEGER  NULL
);

CREATE TABLE [electronic_products] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL,
    [parent_id] INTEGER  NULL,
    [category] INTEGER  NULL,
    [index] TEXT  NULL
);

CREATE TABLE [electronic_managements] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [electronic_id] INTEGER  NULL,
    [date] DATE  NULL,
    [weight] REAL  NULL,
    [used] INTEGER  NULL,
    [electronicManagementOperation_id] INTEGER  NULL
);

CREATE TABLE [electronic_management_operations] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL
);

CREATE TABLE [electronic_wastes] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [electronic_id] INTEGER  NULL,
    [waste_id] INTEGER  NULL
);

CREATE TABLE [electronic_waste_operations] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [date] DATE  NULL,
    [weight] REAL  NULL,
    [about] TEXT  NULL,
    [electronicWaste_id] INTEGER  NULL,
    [electronicWasteOperationType_id] INTEGER  NULL
);

CREATE TABLE [electronic_waste_operation_types] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL
);

CREATE TABLE [sewages] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [date] DATE  NULL,
    [sewageType_id] INTEGER  NULL,
    [weightA] REAL  NULL,
    [weightB] REAL  NULL,
    [weightC] REAL  NULL,
    [weightD] REAL  NULL,
    [target] TEXT  NULL,
    [surface] REAL  NULL,
    [cardNumber] TEXT  NULL,
    [sewageTreatmentPlant_id] INTEGER  NULL,
    [sewagePlace_id] INTEGER  NULL,
    [soil_id] INTEGER  NULL,
    [treatment_id] INTEGER  NULL,
    [ownerA_id] INTEGER  NULL,
    [ownerB_id] INTEGER  NULL,
    [sewageDecisionA_id] INTEGER  NULL,
    [sewageDecisionB_id] INTEGER  NULL
);

CREATE TABLE [sewage_types] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL,
    [formA] BOOLEAN  NULL,
    [formB] BOOLEAN  NULL,
    [formC] BOOLEAN  NULL,
    [isolationA] BOOLEAN  NULL,
    [isolationB] BOOLEAN  NULL,
    [metalA] REAL  NULL,
    [metalB] REAL  NULL,
    [metalC] REAL  NULL,
    [metalD] REAL  NULL,
    [metalE] REAL  NULL,
    [metalF] REAL  NULL,
    [metalG] REAL  NULL,
    [valueA] REAL  NULL,
    [valueB] REAL  NULL,
    [valueC] REAL  NULL,
    [valueD] REAL  NULL,
    [valueE] REAL  NULL,
    [valueF] REAL  NULL,
    [valueG] REAL  NULL,
    [valueH] REAL  NULL,
    [valueI] REAL  NULL
);

CREATE TABLE [sewage_treatment_plants] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [city] TEXT  NULL,
    [province] TEXT  NULL,
    [commune] TEXT  NULL,
    [phone] TEXT  NULL,
    [fax] TEXT  NULL,
    [street] TEXT  NULL,
    [streetHouse] TEXT  NULL,
    [streetLocale] TEXT  NULL,
    [postalCode] TEXT  NULL,
    [name] TEXT  NULL
);

CREATE TABLE [sewage_places] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [province] TEXT  NULL,
    [district] TEXT  NULL,
    [commune] TEXT  NULL,
    [numberA] TEXT  NULL,
    [numberB] TEXT  NULL
);

CREATE TABLE [sewage_decisions] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL,
    [about] TEXT  NULL,
    [publisher] TEXT  NULL,
    [owner] BOOLEAN  NULL,
    [dateFrom] DATE  NULL,
    [dateTo] DATE  NULL
);

CREATE TABLE [soils] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL
);

CREATE TABLE [treatments] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL
);

CREATE TABLE [invoices] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [date] DATE  NULL,
    [city] TEXT  NULL,
    [transport] TEXT  NULL,
    [saleDate] DATE  NULL,
    [recordNumber] TEXT  NULL,
    [bankName] TEXT  NULL,
    [fixedDate] DATE  NULL,
    [paymentType] TEXT  NULL,
    [bankAccount] TEXT  NULL,
    [paid] BOOLEAN  NULL,
    [dealerName] TEXT  NULL,
    [dealerCity] TEXT  NULL,
    [dealerCode] TEXT  NULL,
    [dealerStreet] TEXT  NULL,
    [dealerRegon] TEXT  NULL,
    [dealerNip] TEXT  NULL,
    [buyerName] TEXT  NULL,
    [buyerCity] TEXT  NULL,
    [buyerCode] TEXT  NULL,
    [buyerStreet] TEXT  NULL,
    [buyerRegon] TEXT  NULL,
    [buyerNip] TEXT  NULL,
    [numberA] INTEGER  NULL,
    [numberB] TEXT  NULL,
    [ownerA_id] INTEGER  NULL,
    [ownerB_id] INTEGER  NULL
);

CREATE TABLE [invoice_products] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [invoice_id] INTEGER  NULL,
    [name] TEXT  NULL,
    [pkwiu] TEXT  NULL,
    [unit] TEXT  NULL,
    [count] REAL  NULL,
    [price] REAL  NULL,
    [tax] TEXT  NULL
);

CREATE TABLE [contracts] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL,
    [date] DATE  NULL,
    [periodFrom] DATE  NULL,
    [periodTo] DATE  NULL,
    [targetDate] DATE  NULL,
    [ownerA_id] INTEGER  NULL,
    [ownerB_id] INTEGER  NULL,
    [contractorA] TEXT  NULL,
    [contractorB] TEXT  NULL,
    [clientA] TEXT  NULL,
    [clientB] TEXT  NULL,
    [target] TEXT  NULL,
    [receiptFrequency] TEXT  NULL,
    [receiptTransport] TEXT  NULL,
    [receiptPackaging] TEXT  NULL,
    [receiptPosibilites] TEXT  NULL,
    [paymentValue] TEXT  NULL,
    [paymentDays] INTEGER  NULL,
    [contractPaymentType_id] INTEGER  NULL,
    [P1] BOOLEAN  NULL,
    [P2] BOOLEAN  NULL,
    [P3] BOOLEAN  NULL,
    [P4] BOOLEAN  NULL,
    [P5] BOOLEAN  NULL,
    [P6] BOOLEAN  NULL,
    [P7] BOOLEAN  NULL,
    [P8] BOOLEAN  NULL,
    [P9] BOOLEAN  NULL,
    [P10] BOOLEAN  NULL,
    [P11] BOOLEAN  NULL,
    [P12] BOOLEAN  NULL,
    [P13] BOOLEAN  NULL,
    [P14] BOOLEAN  NULL,
    [other] TEXT  NULL,
    [otherDescription] TEXT  NULL,
    [otherDate] DATE  NULL,
    [otherOwner] TEXT  NULL,
    [otherTribunal] TEXT  NULL
);

CREATE TABLE [contract_wastes] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [contract_id] INTEGER  NULL,
    [waste_id] INTEGER  NULL,
    [weight] REAL  NULL,
    [contractScale_id] INTEGER  NULL
);

CREATE TABLE [contract_payment_types] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL
);

CREATE TABLE [contract_scales] (
    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,
    [name] TEXT  NULL
);

CREATE INDEX [i__corrections__waste_id] ON [corrections] ([waste_id]);

CREATE INDEX [i__dumping_ground_decisions__dumpingGroundDecisionType_id] ON [dumping_ground_decisions] ([dumpingGroundDecisionType_id]);

CREATE INDEX [i__dumping_ground_decisions__dumpingGround_id] ON [dumping_ground_decisions] ([dumpingGround_id]);

CREATE INDEX [i__dumping_ground_other_wastes__dumpingGround_id] ON [dumping_ground_other_wastes] ([dumpingGround_id]);

CREATE INDEX [i__dumping_ground_other_wastes__waste_id] ON [dumping_ground_other_wastes] ([waste_id]);

CREATE INDEX [i__dumping_ground_wastes__dumpingGround_id] ON [dumping_ground_wastes] ([dumpingGround_id]);

CREATE INDEX [i__dumping_ground_wastes__waste_id] ON [dumping_ground_wastes] ([waste_id]);

CREATE INDEX [i__hardware_places__user_id] ON [hardware_places] ([user_id]);

CREATE INDEX [i__industrial_waste_management_thermals__industrialWasteManagement_id] ON [industrial_waste_management_thermals] ([industrialWasteManagement_id]);

CREATE INDEX [i__industrial_waste_managements__date] ON [industrial_waste_managements] ([date]);

CREATE INDEX [i__industrial_waste_managements__industrialWasteCar_id] ON [industrial_waste_managements] ([industrialWasteCar_id]);

CREATE INDEX [i__industrial_waste_managements__industrialWasteElectronic_id] ON [industrial_waste_managements] ([industrialWasteElectronic_id]);

CREATE INDEX [i__industrial_waste_managements__industrialWasteManagementyType_id] ON [industrial_waste_managements] ([industrialWasteManagementType_id]);

CREATE INDEX [i__industrial_waste_managements__industrialWaste_id] ON [industrial_waste_managements] ([industrialWaste_id]);

CREATE INDEX [i__industrial_waste_managements__neutralizationMethod_id] ON [industrial_waste_managements] ([neutralizationMethod_id]);

CREATE INDEX [i__industrial_waste_managements__ownerA_id] ON [industrial_waste_managements] ([ownerA_id]);

CREATE INDEX [i__industrial_waste_managements__ownerB_id] ON [industrial_waste_managements] ([ownerB_id]);

CREATE INDEX [i__industrial_wastes__industrialWasteManagement_id] ON [industrial_wastes] ([industrialWasteManagement_id]);

CREATE INDEX [i__industrial_wastes__originDate] ON [industrial_wastes] ([originDate]);

CREATE INDEX [i__industrial_wastes__pcb] ON [industrial_wastes] ([pcb]);

CREATE INDEX [i__industrial_wastes__template] ON [industrial_wastes] ([template]);

CREATE INDEX [i__industrial_wastes__user_id] ON [industrial_wastes] ([user_id]);

CREATE INDEX [i__industrial_wastes__waste_id] ON [industrial_wastes] ([waste_id]);

CREATE INDEX [i__invoice_products__invoice_id] ON [invoice_products] ([invoice_id]);

CREATE INDEX [i__limit_wastes__limit_id_waste_id] ON [limit_wastes] ([limit_id], [waste_id]);

CREATE INDEX [i__limits__industrialWasteManagementType_id] ON [limits] ([industrialWasteManagementType_id]);

CREATE INDEX [i__limits__industrialWasteOperationType_id] ON [limits] ([industrialWasteOperationType_id]);

CREATE INDEX [i__neutralization_object_decisions__neutralizationObjectDecisionType_id] ON [neutralization_object_decisions] ([neutralizationObjectDecisionType_id]);

CREATE INDEX [i__neutralization_object_decisions__neutralizationObject_id] ON [neutralization_object_decisions] ([neutralizationObject_id]);

CREATE INDEX [i__packaging_product_ranges__packagingProduct_id] ON [packaging_product_ranges] ([packagingProduct_id]);

CREATE INDEX [i__prtrs__user_id] ON [prtrs] ([user_id]);

CREATE INDEX [i__waste_prices__waste_id_year] ON [waste_prices] ([waste_id], [year]);

CREATE UNIQUE INDEX [i__wastes__code] ON [wastes] ([code]);

CREATE INDEX [i__wastes__parent_id] ON [wastes] ([parent_id]);

CREATE TRIGGER [t__industrial_wastes__delete] AFTER DELETE ON [industrial_wastes]
BEGIN
    DELETE FROM [industrial_waste_cars] WHERE [industrialWaste_id]=OLD.[id];
    DELETE FROM [industrial_waste_electronics] WHERE [industrialWaste_id]=OLD.[id];
    DELETE FROM [industrial_waste_managements] WHERE [industrialWaste_id]=OLD.[id];
END;

CREATE TRIGGER [t__industrial_waste_managements__delete] AFTER DELETE ON [industrial_waste_managements]
BEGIN
    DELETE FROM [industrial_waste_management_thermals] WHERE [industrialWasteManagement_id]=OLD.[id];
    DELETE FROM [industrial_waste_management_transfers] WHERE [industrialWasteManagement_id]=OLD.[id];
END;

CREATE TRIGGER [t__limits__delete] AFTER DELETE ON [limits]
BEGIN
    DELETE FROM [limit_dumping_grounds] WHERE [limit_id]=OLD.[id];
    DELETE FROM [limit_neutralization_methods] WHERE [limit_id]=OLD.[id];
    DELETE FROM [limit_owners] WHERE [limit_id]=OLD.[id];
    DELETE FROM [limit_places] WHERE [limit_id]=OLD.[id];
    DELETE FROM [limit_regions] WHERE [limit_id]=OLD.[id];
    DELETE FROM [limit_wastes] WHERE [limit_id]=OLD.[id];
END;

CREATE TRIGGER [t__applications__delete] AFTER DELETE ON [applications]
BEGIN
    DELETE FROM [application_wastes] WHERE [application_id]=OLD.[id];
END;

CREATE TRIGGER [t__neutralization_installations__delete] AFTER DELETE ON [neutralization_installations]
BEGIN
    DELETE FROM [neutralization_installation_decisions] WHERE [neutralizationInstallation_id]=OLD.[id];
END;

CREATE TRIGGER [t__dumping_ground__delete] AFTER DELETE ON [dumping_grounds]
BEGIN
    DELETE FROM [dumping_ground_wastes] WHERE [dumpingGround_id]=OLD.[id];
    DELETE FROM [dumping_ground_decisions] WHERE [dumpingGround_id]=OLD.[id];
    DELETE FROM [dumping_ground_other_wastes] WHERE [dumpingGround_id]=OLD.[id];
END;

CREATE TRIGGER [t__neutralization_objects__delete] AFTER DELETE ON [neutralization_objects]
BEGIN
    DELETE FROM [neutralization_object_wastes] WHERE [neutralizationObject_id]=OLD.[id];
    DELETE FROM [neutralization_object_decisions] WHERE [neutralizationObject_id]=OLD.[id];
END;

CREATE TRIGGER [d__packaging_wastes__delete] AFTER DELETE ON [packaging_wastes]
BEGIN
    DELETE FROM [packaging_waste_incomes] WHERE [packagingWaste_id]=OLD.[id];
    DELETE FROM [packaging_waste_recaptures] WHERE [packagingWaste_id]=OLD.[id];
END;

CREATE TRIGGER [t__electronic__delete] AFTER DELETE ON [electronics]
BEGIN
    DELETE FROM [electronic_managements] WHERE [electronic_id]=OLD.[id];
    DELETE FROM [electronic_wastes] WHERE [electronic_id]=OLD.[id];
    DELETE FROM [electronics_products] WHERE [electronic_id]=OLD.[id];
END;

CREATE TRIGGER [t__electronic_wastes__delete] AFTER DELETE ON [electronic_wastes]
BEGIN
    DELETE FROM [electronic_waste_operations] WHERE [electronicWaste_id]=OLD.[id];
END;

CREATE TRIGGER [t__invoices_delete] AFTER DELETE ON [invoices]
BEGIN
    DELETE FROM [invoice_products] WHERE [invoice_id]=OLD.[id];
END;

CREATE TRIGGER [t__contracts__delete] AFTER DELETE ON [contracts]
BEGIN
    DELETE FROM [contract_wastes] WHERE [contract_id]=OLD.[id];
END;
