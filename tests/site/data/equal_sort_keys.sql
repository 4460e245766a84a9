CREATE TABLE `dede_arctype` (
  `id` smallint(5) unsigned NOT NULL,
  `reid` smallint(5) unsigned NOT NULL DEFAULT 0,
  `sortrank` smallint(5) unsigned NOT NULL DEFAULT 50,
  `ishidden` smallint(6) NOT NULL DEFAULT 0,
  `channeltype` smallint(6) DEFAULT 1,
  `ispart` smallint(6) NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `reid` (`reid`,`channeltype`,`ispart`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8mb3;
INSERT INTO `dede_arctype` VALUES (1,0,50,0,2,0),(2,0,50,0,3,0),(3,0,50,0,1,0),(4,0,1,0,2,0),(5,0,50,0,3,1),(6,0,50,0,1,0),(7,2,50,0,2,0),(8,3,1,0,3,0),(9,1,50,1,1,0),(10,2,50,0,2,1),(11,3,50,0,3,0),(12,1,1,0,1,0),(13,2,50,0,2,0),(14,3,50,0,3,0),(15,1,50,0,1,1);
CREATE TABLE `dede_archives` (
  `id` mediumint(8) unsigned NOT NULL,
  `typeid` smallint(5) unsigned NOT NULL DEFAULT 0,
  `sortrank` int(10) unsigned NOT NULL DEFAULT 0,
  `click` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `arcrank` smallint(6) NOT NULL DEFAULT 0,
  `flag` set('c','h','p','f','s','j','a','b') DEFAULT NULL,
  PRIMARY KEY (`id`),
  KEY `sortrank` (`sortrank`),
  KEY `mainindex` (`arcrank`,`typeid`,`flag`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8mb3;
INSERT INTO `dede_archives` VALUES (1,3,1700000000,1,0,'c'),(2,5,1700000000,2,0,'h'),(3,2,1700000000,3,0,'p'),(4,4,1700086400,4,0,'c,p'),(5,1,1700086400,5,0,'h,c'),(6,3,1700086400,0,0,''),(7,5,1700086400,1,0,''),(8,2,1700172800,2,0,'c'),(9,4,1700172800,3,0,'h'),(10,1,1700172800,4,0,'p'),(11,3,1700172800,5,0,'c,p'),(12,5,1700259200,0,0,'h,c'),(13,2,1700259200,1,0,''),(14,4,1700259200,2,0,''),(15,1,1700259200,3,0,'c'),(16,3,1700345600,4,0,'h'),(17,5,1700345600,5,-1,'p'),(18,2,1700345600,0,0,'c,p'),(19,4,1700345600,1,0,'h,c'),(20,1,1700432000,2,0,''),(21,3,1700432000,3,0,''),(22,5,1700432000,4,0,'c'),(23,2,1700432000,5,0,'h'),(24,4,1700518400,0,0,'p'),(25,1,1700518400,1,0,'c,p'),(26,3,1700518400,2,0,'h,c'),(27,5,1700518400,3,0,''),(28,2,1700604800,4,0,''),(29,4,1700604800,5,0,'c'),(30,1,1700604800,0,0,'h'),(31,3,1700604800,1,0,'p'),(32,5,1700691200,2,0,'c,p'),(33,2,1700691200,3,0,'h,c'),(34,4,1700691200,4,0,''),(35,1,1700691200,5,0,''),(36,3,1700777600,0,0,'c'),(37,5,1700777600,1,0,'h'),(38,2,1700777600,2,0,'p'),(39,4,1700777600,3,0,'c,p'),(40,1,1700864000,4,0,'h,c');
