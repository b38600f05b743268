-- The surtax history of a municipality as its register edits it: the tax rates and bands
-- valid from the date, besides the surtax rate, and the audit columns of every register row.
ALTER TABLE OpcinePrirez
    ADD COLUMN IF NOT EXISTS PrvaPoreznaStopa numeric(19, 4),
    ADD COLUMN IF NOT EXISTS PrvaPoreznaGranica numeric(19, 4),
    ADD COLUMN IF NOT EXISTS DrugaPoreznaStopa numeric(19, 4),
    ADD COLUMN IF NOT EXISTS DrugaPoreznaGranica numeric(19, 4),
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
