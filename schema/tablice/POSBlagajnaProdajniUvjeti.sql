-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE POSBlagajnaProdajniUvjeti (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    IzabranaCijena smallint,
    Aktivan kwbit,
    OdDatumVrijeme timestamp without time zone,
    DoDatumVrijeme timestamp without time zone,
    Ponedeljak kwbit,
    Utorak kwbit,
    Srijeda kwbit,
    Cetvrtak kwbit,
    Petak kwbit,
    Subota kwbit,
    Nedelja kwbit,
    PromjenjenCjenik smallint,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    InsertServer citext,
    UpdateServer citext
);
ALTER TABLE POSBlagajnaProdajniUvjeti ADD CONSTRAINT posblagajnaprodajniuvjeti_pkey PRIMARY KEY (id);
