-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaPostavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    UserID integer NOT NULL,
    KnjizenjeGodina integer,
    KnjizenjeOdDatuma timestamp without time zone,
    KnjizenjeDoDatuma timestamp without time zone,
    PrikazOdDatuma timestamp without time zone,
    PrikazDoDatuma timestamp without time zone,
    PKDokumentID uuid,
    PKOpis character varying(50),
    PKKnjizenjeTroskovaPoMjestuTroska kwbit,
    KoeficijentSeNeUnosi kwbit,
    PKNetoKontoID uuid,
    PKNetoStranaID uuid,
    PKNetoTrosakKontoID uuid,
    PKNetoTrosakStranaID uuid,
    PKNaknadeKontoID uuid,
    PKNaknadeStranaID uuid,
    PKMIO1KontoID uuid,
    PKMIO1StranaID uuid,
    PKMIO1TrosakKontoID uuid,
    PKMIO1TrosakStranaID uuid,
    PKMIO2KontoID uuid,
    PKMIO2StranaID uuid,
    PKMIO2TrosakKontoID uuid,
    PKMIO2TrosakStranaID uuid,
    PKZdravstvenoKontoID uuid,
    PKZdravstvenoStranaID uuid,
    PKZdravstvenoTrosakKontoID uuid,
    PKZdravstvenoTrosakStranaID uuid,
    PKNesrecaKontoID uuid,
    PKNesrecaStranaID uuid,
    PKNesrecaTrosakKontoID uuid,
    PKNesrecaTrosakStranaID uuid,
    PKZaposljavanjeKontoID uuid,
    PKZaposljavanjeStranaID uuid,
    PKZaposljavanjeTrosakKontoID uuid,
    PKZaposljavanjeTrosakStranaID uuid,
    PKPorezKontoID uuid,
    PKPorezStranaID uuid,
    PKPorezTrosakKontoID uuid,
    PKPorezTrosakStranaID uuid,
    PKPrirezKontoID uuid,
    PKPrirezStranaID uuid,
    PKPrirezTrosakKontoID uuid,
    PKPrirezTrosakStranaID uuid,
    PKPosebanPorezKontoID uuid,
    PKPosebanPorezStranaID uuid,
    PKPosebanPorezTrosakKontoID uuid,
    PKPosebanPorezTrosakStranaID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pkey PRIMARY KEY (id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pkmio1kontoid_fkey FOREIGN KEY (pkmio1kontoid) REFERENCES kontniplan(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pkmio1stranaid_fkey FOREIGN KEY (pkmio1stranaid) REFERENCES strane(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pkmio1trosakkontoid_fkey FOREIGN KEY (pkmio1trosakkontoid) REFERENCES kontniplan(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pkmio1trosakstranaid_fkey FOREIGN KEY (pkmio1trosakstranaid) REFERENCES strane(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pkmio2kontoid_fkey FOREIGN KEY (pkmio2kontoid) REFERENCES kontniplan(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pkmio2stranaid_fkey FOREIGN KEY (pkmio2stranaid) REFERENCES strane(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pkmio2trosakkontoid_fkey FOREIGN KEY (pkmio2trosakkontoid) REFERENCES kontniplan(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pkmio2trosakstranaid_fkey FOREIGN KEY (pkmio2trosakstranaid) REFERENCES strane(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pknaknadekontoid_fkey FOREIGN KEY (pknaknadekontoid) REFERENCES kontniplan(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pknaknadestranaid_fkey FOREIGN KEY (pknaknadestranaid) REFERENCES strane(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pknesrecakontoid_fkey FOREIGN KEY (pknesrecakontoid) REFERENCES kontniplan(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pknesrecastranaid_fkey FOREIGN KEY (pknesrecastranaid) REFERENCES strane(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pknesrecatrosakkontoid_fkey FOREIGN KEY (pknesrecatrosakkontoid) REFERENCES kontniplan(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pknesrecatrosakstranaid_fkey FOREIGN KEY (pknesrecatrosakstranaid) REFERENCES strane(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pknetokontoid_fkey FOREIGN KEY (pknetokontoid) REFERENCES kontniplan(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pknetostranaid_fkey FOREIGN KEY (pknetostranaid) REFERENCES strane(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pknetotrosakkontoid_fkey FOREIGN KEY (pknetotrosakkontoid) REFERENCES kontniplan(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pknetotrosakstranaid_fkey FOREIGN KEY (pknetotrosakstranaid) REFERENCES strane(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pkporezkontoid_fkey FOREIGN KEY (pkporezkontoid) REFERENCES kontniplan(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pkporezstranaid_fkey FOREIGN KEY (pkporezstranaid) REFERENCES strane(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pkporeztrosakkontoid_fkey FOREIGN KEY (pkporeztrosakkontoid) REFERENCES kontniplan(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pkporeztrosakstranaid_fkey FOREIGN KEY (pkporeztrosakstranaid) REFERENCES strane(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pkposebanporezkontoid_fkey FOREIGN KEY (pkposebanporezkontoid) REFERENCES kontniplan(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pkposebanporezstranaid_fkey FOREIGN KEY (pkposebanporezstranaid) REFERENCES strane(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pkposebanporeztrosakkontoid_fkey FOREIGN KEY (pkposebanporeztrosakkontoid) REFERENCES kontniplan(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pkposebanporeztrosakstranaid_fkey FOREIGN KEY (pkposebanporeztrosakstranaid) REFERENCES strane(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pkprirezkontoid_fkey FOREIGN KEY (pkprirezkontoid) REFERENCES kontniplan(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pkprirezstranaid_fkey FOREIGN KEY (pkprirezstranaid) REFERENCES strane(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pkprireztrosakkontoid_fkey FOREIGN KEY (pkprireztrosakkontoid) REFERENCES kontniplan(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pkprireztrosakstranaid_fkey FOREIGN KEY (pkprireztrosakstranaid) REFERENCES strane(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pkzaposljavanjekontoid_fkey FOREIGN KEY (pkzaposljavanjekontoid) REFERENCES kontniplan(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pkzaposljavanjestranaid_fkey FOREIGN KEY (pkzaposljavanjestranaid) REFERENCES strane(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pkzaposljavanjetrosakkontoid_fkey FOREIGN KEY (pkzaposljavanjetrosakkontoid) REFERENCES kontniplan(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pkzaposljavanjetrosakstranaid_fkey FOREIGN KEY (pkzaposljavanjetrosakstranaid) REFERENCES strane(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pkzdravstvenokontoid_fkey FOREIGN KEY (pkzdravstvenokontoid) REFERENCES kontniplan(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pkzdravstvenostranaid_fkey FOREIGN KEY (pkzdravstvenostranaid) REFERENCES strane(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pkzdravstvenotrosakkontoid_fkey FOREIGN KEY (pkzdravstvenotrosakkontoid) REFERENCES kontniplan(id);
ALTER TABLE PlacaPostavke ADD CONSTRAINT placapostavke_pkzdravstvenotrosakstranaid_fkey FOREIGN KEY (pkzdravstvenotrosakstranaid) REFERENCES strane(id);
CREATE INDEX placapostavke_userid ON public.placapostavke USING btree (userid);
