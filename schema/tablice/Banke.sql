-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE Banke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    VBDI citext,
    Swift citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    Oznaka citext,
    PlaceVirmanZaduzenjeModel citext,
    PlaceVirmanPrimateljModel citext,
    PlaceVirmanPrimateljPozivNaBroj citext,
    PlaceVirmanBrojRacunaPrimatelja citext,
    PlaceVirmanSifraOpisaPlacanja citext,
    PlaceSkupniVirman kwbit,
    ZbrojniNalogPrikazUstege kwbit,
    DrugiDohociVirmanZaduzenjeModel citext,
    DrugiDohociVirmanPrimateljModel citext,
    DrugiDohociVirmanPrimateljPozivNaBroj citext,
    DrugiDohociVirmanBrojRacunaPrimatelja citext,
    DrugiDohociVirmanSifraOpisaPlacanja citext,
    DrugiDohociSkupniVirman kwbit
);
ALTER TABLE Banke ADD CONSTRAINT banke_pkey PRIMARY KEY (id);
