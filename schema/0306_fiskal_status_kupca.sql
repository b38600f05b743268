-- The default document kind of final consumption sold by transaction account, which the
-- buyer-status choice needs before a transaction invoice is generated.
ALTER TABLE PostavkeOpce
    ADD COLUMN IF NOT EXISTS DefDokumentTransakcijskiID uuid;
