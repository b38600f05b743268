-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PostavkeOpceERacuni (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    DefDokumentKnjizenjaERacunaID_URA uuid,
    DefKontoERacunaID_URA uuid,
    DefKnjigaERacunaID_URA uuid,
    DefKontoPretporeza25ERacunaID_URA uuid,
    DefKontoPretporeza13ERacunaID_URA uuid,
    DefKontoPretporeza5ERacunaID_URA uuid,
    DefDokumentKnjizenjaERacunaID_IRA uuid,
    DefKontoERacunaID_IRA uuid,
    DefKnjigaERacunaID_IRA uuid,
    DefKontoPoreza25ERacunaID_IRA uuid,
    DefKontoPoreza13ERacunaID_IRA uuid,
    DefKontoPoreza5ERacunaID_IRA uuid,
    DefObrtniciKnjigaERacunaID_URA uuid,
    DefObrtniciKnjigaERacunaID_IRA uuid,
    DefDokumentKnjizenjaERacunaID_PRI uuid,
    WebNarudzbaDokumentID uuid,
    WebNarudzbaB2BDokumentID uuid,
    WebNarudzbaDostavaRobaID uuid,
    WebNarudzbaRobaID uuid
);
ALTER TABLE PostavkeOpceERacuni ADD CONSTRAINT postavkeopceeracuni_pkey PRIMARY KEY (id);
